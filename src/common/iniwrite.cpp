/*
 * Sets keys in an ini-style text file and keeps every other byte as it was. The file is split into
 * lines that each keep their own line end. Its encoding is kept for reading and writing: UTF-8
 * when it starts with a byte-order mark, Windows-1252 otherwise. Each key's line is found by the
 * same first-item rule the reader uses. The result goes through QSaveFile, so the file is replaced
 * only when the write and the commit both succeed.
 */
#include "common/iniwrite.h"

#include "platform/basic/cp1252.h"
#include "platform/basic/error.h"
#include "platform/sys/paths.h"

#include <QByteArrayList>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace common {

namespace {

const QByteArray Utf8Bom("\xEF\xBB\xBF");

bool entreGuillemets(const QString& valeur) {
    // A comma would end the item, and a trailing blank or tab would be trimmed, so such values are
    // written quoted: key LoueA with value "Loué à " gives the line "LoueA=Loué à " in double
    // quotes.
    return valeur.contains(u',') || valeur.endsWith(u' ') || valeur.endsWith(u'\t');
}

QString ligneCle(const CleIni& cle) {
    const QString item = cle.cle + u'=' + cle.valeur;
    return entreGuillemets(cle.valeur) ? u'"' + item + u'"' : item;
}

// The line end a line carries: CR LF, CR, LF or none.
qsizetype finLigne(const QByteArray& ligne) {
    if (ligne.endsWith("\r\n")) return 2;
    return ligne.endsWith('\r') || ligne.endsWith('\n') ? 1 : 0;
}

// A file as its lines of bytes, each with its own line end.
struct Fichier {
    bool utf8 = false;
    QByteArrayList lignes;

    QString texte(qsizetype i) const {
        // Only the bytes finLigne counted are removed, so a last line without a line end keeps all
        // its bytes.
        const QByteArray octets = lignes[i].chopped(finLigne(lignes[i]));
        return utf8 ? QString::fromUtf8(octets) : basic::fromCp1252(octets);
    }
    QByteArray code(const QString& texte) const {
        return utf8 ? texte.toUtf8() : basic::toCp1252(texte);
    }
    // The first item of a line as Input # reads it: in double quotes up to the closing one, else
    // up to a comma without the blanks at its end.
    QString premierItem(qsizetype i) const {
        QString t = texte(i);
        qsizetype debut = 0;
        while (debut < t.size() && (t[debut] == u' ' || t[debut] == u'\t'))
            ++debut;
        t = t.mid(debut);
        // A quoted item ends at the next double quote; with no closing quote, the rest of the line
        // is taken.
        if (t.startsWith(u'"')) return t.mid(1).section(u'"', 0, 0);
        t = t.section(u',', 0, 0);
        while (t.endsWith(u' ') || t.endsWith(u'\t'))
            t.chop(1);
        return t;
    }
    void ajoute(qsizetype i, const QString& texte) {
        // A previous line without a line end first gets CR LF, so the new line does not join onto
        // it.
        if (i > 0 && finLigne(lignes[i - 1]) == 0) lignes[i - 1] += "\r\n";
        lignes.insert(i, code(texte) + "\r\n");
    }
};

} // namespace

bool valeurIniRelue(const QString& valeur) {
    // A double quote is refused only in a quoted value, where it would end the item early. The
    // round trip rejects any character that Windows-1252 does not bring back unchanged.
    return !valeur.contains(u'\r') && !valeur.contains(u'\n') && !valeur.contains(QChar(0)) &&
           !(entreGuillemets(valeur) && valeur.contains(u'"')) &&
           basic::fromCp1252(basic::toCp1252(valeur)) == valeur;
}

bool EcritFichierIni(const QString& file, const QString& section, const QList<CleIni>& cles) {
    QString chemin;
    try {
        chemin = sys::toLinuxPath(file);
    } catch (const basic::Error&) {
        return false;
    }
    Fichier f;
    if (QFileInfo::exists(chemin)) {
        QFile lu(chemin);
        if (!lu.open(QIODevice::ReadOnly)) return false;
        QByteArray octets = lu.readAll();
        f.utf8 = octets.startsWith(Utf8Bom);
        if (f.utf8) octets.remove(0, Utf8Bom.size());
        for (qsizetype debut = 0; debut < octets.size();) {
            qsizetype fin = debut;
            while (fin < octets.size() && octets[fin] != '\r' && octets[fin] != '\n')
                ++fin;
            // A CR LF pair counts as one line end of two bytes; a lone CR or LF counts as one
            // byte.
            if (fin < octets.size()) fin += octets.mid(fin, 2) == "\r\n" ? 2 : 1;
            f.lignes.append(octets.mid(debut, fin - debut));
            debut = fin;
        }
    }
    const QString entete = u'[' + section + u']';
    for (const CleIni& cle : cles) {
        // One bad value stops the call before anything is written, even when earlier keys were
        // already placed in memory.
        if (!valeurIniRelue(cle.valeur)) return false;
        qsizetype i = 0;
        while (i < f.lignes.size() && f.premierItem(i) != entete)
            ++i;
        if (i == f.lignes.size()) {
            f.ajoute(i, entete);
            f.ajoute(i + 1, ligneCle(cle));
            continue;
        }
        // The key's line, or the end of the section: the next section's line or the file's end.
        qsizetype ligne = i + 1;
        qsizetype fin = -1;
        for (; ligne < f.lignes.size(); ++ligne) {
            const QString item = f.premierItem(ligne);
            // The search goes on past the next header. A key found there fails the test below, so
            // the key is added to this section instead.
            if (item.startsWith(u'[') && fin < 0) fin = ligne;
            // The item must hold an "=", so an item "Cle" without one does not match the key Cle.
            if (item.section(u'=', 0, 0) == cle.cle && item.contains(u'=')) break;
        }
        if (ligne < f.lignes.size() && (fin < 0 || ligne < fin)) {
            QByteArray& l = f.lignes[ligne];
            // The line's own line end is kept, so a last line without one still has none.
            l = f.code(ligneCle(cle)) + l.right(finLigne(l));
        } else {
            if (fin < 0) fin = f.lignes.size();
            // After the section's last line that holds anything.
            while (fin > i + 1 && f.texte(fin - 1).trimmed().isEmpty())
                --fin;
            f.ajoute(fin, ligneCle(cle));
        }
    }
    // The byte-order mark removed on reading is put back in front.
    const QByteArray octets = (f.utf8 ? Utf8Bom : QByteArray()) + f.lignes.join();
    QSaveFile sortie(chemin);
    return sortie.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
           sortie.write(octets) == octets.size() && sortie.commit();
}

} // namespace common
