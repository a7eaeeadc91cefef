#pragma once

#include "platform/basic/error.h"
#include "platform/db/database.h"
#include "support/qtprint.h"
#include "schema/schemalist.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace updatertest {

// Keeps what an upgrade shows. `onMessage` runs while the box would stand on screen.
struct Recorder : schema::UpgradeObserver {
    QStringList captions;
    QStringList messages;
    std::function<void(const QString&)> onMessage;

    void caption(const QString& text) override { captions << text; }
    void message(const QString& text) override {
        messages << text;
        if (onMessage) onMessage(text);
    }
};

inline db::FieldDef field(const QString& name, int type, int size, bool allowZeroLength = false,
                          int attributes = 0) {
    db::FieldDef f;
    f.name = name;
    f.type = type;
    f.size = size;
    f.allowZeroLength = allowZeroLength;
    f.attributes =
        attributes ? attributes : (type == db::dbText ? schema::Variable : schema::Fixed);
    return f;
}

// A table as a kind's list defines it, keeping only the fields whose names are given (all when
// none), as an older version of the file may hold it.
inline db::TableDef listedTable(schema::Kind kind, const QString& table,
                                const QStringList& only = {}) {
    db::TableDef def{table, {}};
    for (const schema::TableSlot& slot : schema::schemaList(kind).tables) {
        if (table != QString::fromUtf8(slot.name)) continue;
        for (const schema::FieldSlot& f : slot.fields) {
            const QString name = QString::fromUtf8(f.name);
            if (!f.name || (!only.isEmpty() && !only.contains(name))) continue;
            def.fields << field(name, f.type, f.size, f.type == db::dbText, f.attributes);
        }
    }
    return def;
}

// The error `f` throws, if any.
template <typename F> std::optional<basic::Error> errorOf(F f) {
    try {
        f();
    } catch (const basic::Error& e) {
        return e;
    }
    return std::nullopt;
}

inline QStringList prefixed(const QString& prefix, const QStringList& names) {
    QStringList texts;
    for (const QString& name : names)
        texts << prefix + name;
    return texts;
}

} // namespace updatertest
