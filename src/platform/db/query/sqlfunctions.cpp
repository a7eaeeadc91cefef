/*
 * Supplies the SQL functions and the text collation that translated queries call on a SQLite
 * connection. The Functions table pairs each SQL name and argument count with guarded<F>, a
 * wrapper around one implementation. The wrapper answers Null for a Null argument, and the
 * implementation reads SQLite values through text, number, whole and dateTime before handing them
 * to the runtime's basic:: conversions. A basic::Error thrown inside becomes the statement's
 * error, and its number and description are also kept in a per-thread slot. takeFunctionError
 * later hands that slot back, but only for the same connection and only while the connection's
 * error message is still that text.
 */
#include "platform/db/query/sqlfunctions.h"

#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/basic/serialdate.h"
#include "platform/basic/strings.h"
#include "platform/basic/textorder.h"

#include <QCoreApplication>
#include <sqlite3.h>

#include <cmath>
#include <memory>
#include <new>
#include <utility>

namespace db {

namespace {

// Error number thrown by vidiv and vmod when the divisor comes to zero after rounding.
constexpr int DivisionByZero = 11;

using Args = sqlite3_value**;

bool isNull(sqlite3_value* v) {
    return sqlite3_value_type(v) == SQLITE_NULL;
}

bool isText(sqlite3_value* v) {
    return sqlite3_value_type(v) == SQLITE_TEXT;
}

// sqlite3_value_text is called before sqlite3_value_bytes, so the length is that of the UTF-8 form
// SQLite has just produced, not of some other encoding of the value.
QByteArrayView bytes(sqlite3_value* v) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return QByteArrayView(p, sqlite3_value_bytes(v));
}

// A value as the dialect turns it into text: numbers without a trailing ".0" (12, 12.5).
QString text(sqlite3_value* v) {
    // Whole numbers print as they are, reals through basic::CStr, and Null gives a null QString.
    // Anything else, blobs included, is read as UTF-8 text.
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return QString::number(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
        return basic::CStr(sqlite3_value_double(v));
    case SQLITE_NULL:
        return {};
    default:
        return QString::fromUtf8(bytes(v));
    }
}

// A text goes through the runtime's CDbl, so whatever CDbl throws for an unreadable text reaches
// guarded and fails the statement. Any other type takes SQLite's own conversion to double.
double number(sqlite3_value* v) {
    return isText(v) ? basic::CDbl(text(v)) : sqlite3_value_double(v);
}

// Values are rounded through CLng, so 7.6 gives 8 here, while fractions are kept by number().
int whole(sqlite3_value* v) {
    return basic::CLng(number(v));
}

// Dates are serial day numbers; a text is read as the shop writes dates.
QDateTime dateTime(sqlite3_value* v) {
    // A stored number is a serial day count; a text goes through CDate instead.
    return isText(v) ? basic::CDate(text(v)) : basic::fromSerial(number(v));
}

void result(sqlite3_context* ctx, const QString& s) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because utf8 is destroyed when
    // this returns.
    const QByteArray utf8 = s.toUtf8();
    sqlite3_result_text(ctx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}
void result(sqlite3_context* ctx, double d) {
    sqlite3_result_double(ctx, d);
}
void result(sqlite3_context* ctx, int i) {
    sqlite3_result_int(ctx, i);
}

using Impl = void (*)(sqlite3_context*, int, Args);

// SQLite keeps only a message; the number travels beside it, for the thread that runs the
// statement.
struct FunctionError {
    // The connection whose statement failed; takeFunctionError returns the entry only to this
    // handle.
    sqlite3* db = nullptr;
    // Exactly the text handed to sqlite3_result_error, compared later with sqlite3_errmsg to make
    // sure the connection's current error is still this one.
    QByteArray message;
    int number = 0;
    QString description;
};
// One slot per thread, holding only the latest error: a later failing function on the same thread
// overwrites it before anyone takes it.
thread_local FunctionError lastFunctionError;

// Null in gives Null out, as in the dialect; a runtime error fails the statement with its
// number, and nothing is thrown across SQLite.
template <Impl F, bool NullIn = true> void guarded(sqlite3_context* ctx, int argc, Args argv) {
    // For example vleft(Null, 3) returns Null without calling leftFn, so implementations never see
    // a Null argument unless NullIn is false (vcat).
    if constexpr (NullIn) {
        for (int i = 0; i < argc; ++i) {
            if (isNull(argv[i])) return sqlite3_result_null(ctx);
        }
    }
    // No exception may unwind through SQLite's C frames. Runtime errors, out-of-memory and other
    // std exceptions are each turned into a result error here, and the statement then fails with
    // it.
    try {
        F(ctx, argc, argv);
    } catch (const basic::Error& e) {
        // The connection and message are recorded before SQLite sees the error, so the number and
        // description are already stored when the statement's failure comes back to the caller.
        lastFunctionError = {sqlite3_context_db_handle(ctx), e.what(), e.number(), e.description()};
        sqlite3_result_error(ctx, e.what(), -1);
    } catch (const std::bad_alloc&) {
        // Reported as SQLite's own out-of-memory condition rather than as a message.
        sqlite3_result_error_nomem(ctx);
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

// Auxiliary slot 1 belongs to the pattern argument. SQLite keeps it between rows only while that
// argument stays the same constant, so a pattern taken from a column is compiled again on each
// row. The result -1/0 is the dialect's True/False.
void likeFn(sqlite3_context* ctx, int, Args argv) {
    // One compiled pattern serves every row of a statement.
    if (const auto* cached = static_cast<const basic::LikePattern*>(sqlite3_get_auxdata(ctx, 1)))
        return result(ctx, cached->matches(bytes(argv[0])) ? -1 : 0);
    // First row, or a pattern that changed: compile it and answer from the fresh copy, since the
    // cache is only filled afterwards.
    auto pattern = std::make_unique<basic::LikePattern>(bytes(argv[1]));
    result(ctx, pattern->matches(bytes(argv[0])) ? -1 : 0);
    // SQLite may drop the pattern at once: nothing uses it after this call.
    sqlite3_set_auxdata(ctx, 1, pattern.release(),
                        [](void* p) { delete static_cast<basic::LikePattern*>(p); });
}

// "&": Null counts as the empty text; Null & Null is Null.
void concatFn(sqlite3_context* ctx, int argc, Args argv) {
    // vcat("x", Null, 12.5) gives "x12.5" through text(); any stays false only when every argument
    // was Null.
    QString out;
    bool any = false;
    for (int i = 0; i < argc; ++i) {
        if (isNull(argv[i])) continue;
        any = true;
        out += text(argv[i]);
    }
    if (!any) return sqlite3_result_null(ctx);
    result(ctx, out);
}

// "\" and Mod round both sides to whole numbers first.
void intDivFn(sqlite3_context* ctx, int, Args argv) {
    const qint32 b = whole(argv[1]);
    if (b == 0)
        throw basic::Error(DivisionByZero, QCoreApplication::translate("db", "Division by zero"));
    sqlite3_result_int64(ctx, qint64(whole(argv[0])) / b);
}
void modFn(sqlite3_context* ctx, int, Args argv) {
    // The sign of the remainder follows the dividend, as in C++: -7 Mod 2 is -1 and 7 Mod -2 is 1.
    const qint32 b = whole(argv[1]);
    if (b == 0)
        throw basic::Error(DivisionByZero, QCoreApplication::translate("db", "Division by zero"));
    sqlite3_result_int64(ctx, qint64(whole(argv[0])) % b);
}
void powFn(sqlite3_context* ctx, int, Args argv) {
    result(ctx, std::pow(number(argv[0]), number(argv[1])));
}

void sgnFn(sqlite3_context* ctx, int, Args argv) {
    result(ctx, basic::Sgn(number(argv[0])));
}
void intFn(sqlite3_context* ctx, int, Args argv) {
    result(ctx, basic::Int(number(argv[0])));
}
void fixFn(sqlite3_context* ctx, int, Args argv) {
    result(ctx, basic::Fix(number(argv[0])));
}
void roundFn(sqlite3_context* ctx, int argc, Args argv) {
    // Without a second argument the value is rounded to 0 decimal places.
    result(ctx, basic::Round(number(argv[0]), argc > 1 ? whole(argv[1]) : 0));
}
void cintFn(sqlite3_context* ctx, int, Args argv) {
    result(ctx, int(basic::CInt(number(argv[0]))));
}
void clngFn(sqlite3_context* ctx, int, Args argv) {
    result(ctx, int(basic::CLng(number(argv[0]))));
}
void cdblFn(sqlite3_context* ctx, int, Args argv) {
    result(ctx, number(argv[0]));
}
void cstrFn(sqlite3_context* ctx, int, Args argv) {
    result(ctx, text(argv[0]));
}
void strFn(sqlite3_context* ctx, int, Args argv) {
    result(ctx, basic::Str(number(argv[0])));
}
void valFn(sqlite3_context* ctx, int, Args argv) {
    // Only a text goes through Val; any other type is returned as SQLite's double, bypassing CDbl.
    result(ctx, isText(argv[0]) ? basic::Val(text(argv[0])) : sqlite3_value_double(argv[0]));
}
void formatFn(sqlite3_context* ctx, int argc, Args argv) {
    // A value stored as a number is formatted as a number, even when it holds a serial date. A
    // text is tried first as a number, then as a date, and otherwise returned unchanged. Without a
    // pattern an empty QString is passed.
    const QString pattern = argc > 1 ? text(argv[1]) : QString();
    if (!isText(argv[0])) return result(ctx, basic::Format(number(argv[0]), pattern));
    const QString value = text(argv[0]);
    if (basic::IsNumeric(value)) return result(ctx, basic::Format(basic::CDbl(value), pattern));
    if (basic::IsDate(value)) return result(ctx, basic::Format(basic::CDate(value), pattern));
    result(ctx, value);
}

void ucaseFn(sqlite3_context* ctx, int, Args argv) {
    result(ctx, basic::UCase(text(argv[0])));
}
void lcaseFn(sqlite3_context* ctx, int, Args argv) {
    result(ctx, basic::LCase(text(argv[0])));
}
void leftFn(sqlite3_context* ctx, int, Args argv) {
    result(ctx, basic::Left(text(argv[0]), whole(argv[1])));
}
void rightFn(sqlite3_context* ctx, int, Args argv) {
    result(ctx, basic::Right(text(argv[0]), whole(argv[1])));
}
void midFn(sqlite3_context* ctx, int argc, Args argv) {
    // When the length is left out, -1 is passed to basic::Mid.
    result(ctx, basic::Mid(text(argv[0]), whole(argv[1]), argc > 2 ? whole(argv[2]) : -1));
}
void lenFn(sqlite3_context* ctx, int, Args argv) {
    result(ctx, basic::Len(text(argv[0])));
}
void trimFn(sqlite3_context* ctx, int, Args argv) {
    result(ctx, basic::Trim(text(argv[0])));
}
void ltrimFn(sqlite3_context* ctx, int, Args argv) {
    result(ctx, basic::LTrim(text(argv[0])));
}
void rtrimFn(sqlite3_context* ctx, int, Args argv) {
    result(ctx, basic::RTrim(text(argv[0])));
}
// Texts compare without regard to case in queries, InStr included.
void instrFn(sqlite3_context* ctx, int argc, Args argv) {
    // The three-argument form has the start position first, so the texts are then the second and
    // third arguments.
    if (argc == 3)
        return result(
            ctx, basic::InStr(whole(argv[0]), text(argv[1]), text(argv[2]), Qt::CaseInsensitive));
    result(ctx, basic::InStr(text(argv[0]), text(argv[1]), Qt::CaseInsensitive));
}
void spaceFn(sqlite3_context* ctx, int, Args argv) {
    result(ctx, basic::Space(whole(argv[0])));
}
void stringFn(sqlite3_context* ctx, int, Args argv) {
    // The SQLite type of the second argument picks the overload: String(3, "A") takes the text
    // form, String(3, 65) the whole-number form.
    if (isText(argv[1])) return result(ctx, basic::String(whole(argv[0]), text(argv[1])));
    result(ctx, basic::String(whole(argv[0]), whole(argv[1])));
}
void chrFn(sqlite3_context* ctx, int, Args argv) {
    result(ctx, basic::Chr(whole(argv[0])));
}
void ascFn(sqlite3_context* ctx, int, Args argv) {
    result(ctx, basic::Asc(text(argv[0])));
}

void yearFn(sqlite3_context* ctx, int, Args argv) {
    result(ctx, dateTime(argv[0]).date().year());
}
void monthFn(sqlite3_context* ctx, int, Args argv) {
    result(ctx, dateTime(argv[0]).date().month());
}
void dayFn(sqlite3_context* ctx, int, Args argv) {
    result(ctx, dateTime(argv[0]).date().day());
}
void weekdayFn(sqlite3_context* ctx, int, Args argv) {
    result(ctx, basic::Weekday(dateTime(argv[0]).date()));
}
void hourFn(sqlite3_context* ctx, int, Args argv) {
    result(ctx, dateTime(argv[0]).time().hour());
}
void minuteFn(sqlite3_context* ctx, int, Args argv) {
    result(ctx, dateTime(argv[0]).time().minute());
}
void secondFn(sqlite3_context* ctx, int, Args argv) {
    result(ctx, dateTime(argv[0]).time().second());
}
void dateSerialFn(sqlite3_context* ctx, int, Args argv) {
    // The date is returned as a serial day number, the same form dateTime() reads back.
    result(ctx, basic::toSerial(basic::DateSerial(whole(argv[0]), whole(argv[1]), whole(argv[2]))));
}
void nowFn(sqlite3_context* ctx, int, Args) {
    result(ctx, basic::toSerial(basic::Now()));
}
void dateFn(sqlite3_context* ctx, int, Args) {
    result(ctx, basic::toSerial(basic::Date()));
}
void timeFn(sqlite3_context* ctx, int, Args) {
    // The time is a fraction of a day: 12:00 gives 43200000 / 86400000 = 0.5.
    result(ctx, basic::Time().msecsSinceStartOfDay() / 86400000.0);
}

int collate(void*, int n1, const void* s1, int n2, const void* s2) {
    // SQLite passes byte lengths and no terminator; the bytes are UTF-8 because the collation is
    // registered with SQLITE_UTF8.
    return basic::compareText(QByteArrayView(static_cast<const char*>(s1), n1),
                              QByteArrayView(static_cast<const char*>(s2), n2));
}

struct Function {
    const char* name;
    // -1: any number of arguments, as vcat needs.
    int args; // -1: any number
    void (*fn)(sqlite3_context*, int, Args);
    bool deterministic;
};

// A name listed twice with different counts (vround, vformat, vmid, vinstr) is registered once per
// count; SQLite picks the entry by the call's argument count. vnow, vdate and vtime are not
// deterministic, so SQLite evaluates them each time instead of treating repeated calls as one
// value.
const Function Functions[] = {
    {"vlike", 2, guarded<likeFn>, true},     {"vcat", -1, guarded<concatFn, false>, true},
    {"vidiv", 2, guarded<intDivFn>, true},   {"vmod", 2, guarded<modFn>, true},
    {"vpow", 2, guarded<powFn>, true},       {"vsgn", 1, guarded<sgnFn>, true},
    {"vint", 1, guarded<intFn>, true},       {"vfix", 1, guarded<fixFn>, true},
    {"vround", 1, guarded<roundFn>, true},   {"vround", 2, guarded<roundFn>, true},
    {"vcint", 1, guarded<cintFn>, true},     {"vclng", 1, guarded<clngFn>, true},
    {"vcdbl", 1, guarded<cdblFn>, true},     {"vcstr", 1, guarded<cstrFn>, true},
    {"vstr", 1, guarded<strFn>, true},       {"vval", 1, guarded<valFn>, true},
    {"vformat", 1, guarded<formatFn>, true}, {"vformat", 2, guarded<formatFn>, true},
    {"vucase", 1, guarded<ucaseFn>, true},   {"vlcase", 1, guarded<lcaseFn>, true},
    {"vleft", 2, guarded<leftFn>, true},     {"vright", 2, guarded<rightFn>, true},
    {"vmid", 2, guarded<midFn>, true},       {"vmid", 3, guarded<midFn>, true},
    {"vlen", 1, guarded<lenFn>, true},       {"vtrim", 1, guarded<trimFn>, true},
    {"vltrim", 1, guarded<ltrimFn>, true},   {"vrtrim", 1, guarded<rtrimFn>, true},
    {"vinstr", 2, guarded<instrFn>, true},   {"vinstr", 3, guarded<instrFn>, true},
    {"vspace", 1, guarded<spaceFn>, true},   {"vstring", 2, guarded<stringFn>, true},
    {"vchr", 1, guarded<chrFn>, true},       {"vasc", 1, guarded<ascFn>, true},
    {"vyear", 1, guarded<yearFn>, true},     {"vmonth", 1, guarded<monthFn>, true},
    {"vday", 1, guarded<dayFn>, true},       {"vweekday", 1, guarded<weekdayFn>, true},
    {"vhour", 1, guarded<hourFn>, true},     {"vminute", 1, guarded<minuteFn>, true},
    {"vsecond", 1, guarded<secondFn>, true}, {"vdateserial", 3, guarded<dateSerialFn>, true},
    {"vnow", 0, guarded<nowFn>, false},      {"vdate", 0, guarded<dateFn>, false},
    {"vtime", 0, guarded<timeFn>, false},
};

} // namespace

std::optional<basic::Error> takeFunctionError(sqlite3* db) {
    // std::exchange empties the slot first, so the error is forgotten whichever way this returns.
    const FunctionError e = std::exchange(lastFunctionError, {});
    // A recorded error counts only when it belongs to this connection and its message is still the
    // connection's current one. An error left over from an earlier statement that then failed for
    // another reason is therefore not returned.
    if (!db || e.db != db || e.message != sqlite3_errmsg(db)) return std::nullopt;
    return basic::Error(e.number, e.description);
}

void registerSqlFunctions(sqlite3* db) {
    // The collation is created first. rc is checked at the top of the loop, so once it fails no
    // function is registered, and the loop stops at the first function that fails.
    int rc = sqlite3_create_collation_v2(db, TextCollation, SQLITE_UTF8, nullptr, collate, nullptr);
    for (const Function& f : Functions) {
        if (rc != SQLITE_OK) break;
        const int flags = SQLITE_UTF8 | (f.deterministic ? SQLITE_DETERMINISTIC : 0);
        rc = sqlite3_create_function_v2(db, f.name, f.args, flags, nullptr, f.fn, nullptr, nullptr,
                                        nullptr);
    }
    // Registration fails only when memory runs out.
    if (rc != SQLITE_OK) throw std::bad_alloc();
}

} // namespace db
