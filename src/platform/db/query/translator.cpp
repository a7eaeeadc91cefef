/*
 * Translates the dialect's SELECT statements and criteria expressions into SQLite SQL with ?
 * parameters. Parser tokenizes the whole text up front and numbers each literal, then builds a
 * flat tree in three vectors linked by index (nodes, kids, selects), refusing expressions nested
 * too deeply for the stack or for SQLite's parser. Emitter walks that tree and writes SQL,
 * parenthesising by binding strength. It turns operators and functions SQLite lacks into calls of
 * the v-functions, each literal into a parameter, and, for a plain one-table query, prepends the
 * table's _rowid_. TranslationCache keeps results by exact text and by shape, so a text that
 * differs only in its literals reuses the SQL with its own values.
 */
#include "platform/db/query/translator.h"

#include "platform/basic/error.h"
#include "platform/basic/serialdate.h"
#include "platform/basic/textorder.h"

#include <QCache>
#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace db {

namespace {

// Deeper nesting than this is refused as too complex rather than risking the stack; SQLite's own
// limit on expression depth (1000) lies above it.
constexpr int MaxNesting = 100;
// Depth of the built tree, which the emitter's recursion follows. add checks it for every node; an
// AND or OR chain is one node, so all of its terms count as a single level.
constexpr int MaxTreeDepth = 800;
// SQLite's parser holds at most 100 entries on its stack: a call like "abs(" takes about three,
// a right operand in parentheses three, the ELSE of a CASE five, a subquery eight. An expression
// that would need more than this is refused here, leaving room for the statement around it and for
// a record set's search, which wraps the query once more.
constexpr int MaxParserNesting = 72;
constexpr int ParserNestingOfCall = 3;
constexpr int ParserNestingOfCase = 5;
constexpr int ParserNestingOfSubquery = 8;
// SQLite takes at most 127 arguments in a call: "a & b & ..." becomes one.
constexpr int MaxConcatTerms = 100;
// Longer IN lists write their whole numbers into the SQL, so that no query needs more
// parameters than SQLite allows.
constexpr int MaxLiftedListItems = 500;
// Chains of AND or OR are written as balanced groups of this many terms.
constexpr int ChainGroup = 32;

// Texts and names alike are written "..." with every " doubled.
void appendQuoted(QString& out, QStringView s) {
    // Example: a"b is written "a""b". The tokenizer reads it back by undoubling, so the text
    // survives the round trip.
    out += u'"';
    for (QChar c : s) {
        if (c == u'"') out += u'"';
        out += c;
    }
    out += u'"';
}

// ---------------------------------------------------------------------------------- tokens

enum class Tok : std::uint8_t {
    End,
    Word,   // a name or keyword
    Name,   // [bracketed name]
    Number, // digits, ".5", "1e3"
    String, // "..." or '...'
    Date,   // #...#
    LParen,
    RParen,
    Comma,
    Dot,
    Star,
    Plus,
    Minus,
    Slash,
    Backslash,
    Caret,
    Amp,
    // Eq to Ge must stay contiguous and in the order of Cmp: comparison() maps a token to its
    // operator by subtracting Tok::Eq.
    Eq,
    Ne,
    Lt,
    Gt,
    Le,
    Ge,
    Semicolon,
};

// Words that the grammar knows; those up to Mod are reserved and never names.
enum class Kw : std::uint8_t {
    None,
    Select,
    From,
    Where,
    Group,
    Order,
    Having,
    By,
    And,
    Or,
    Not,
    Like,
    In,
    Is,
    Between,
    As,
    On,
    Join,
    Inner,
    Left,
    Right,
    Outer,
    Union,
    Distinct,
    DistinctRow,
    All,
    Top,
    Asc,
    Desc,
    // isReserved treats every keyword up to Mod as reserved, so the order here decides which words
    // can never be names. Null, True, False, Exists and Percent come after it and may still name
    // columns, outside the places where primary reads them as keywords.
    Mod,
    Null,
    True,
    False,
    Exists,
    Percent,
};

// The longest entry, DISTINCTROW, has 11 letters, which is the limit keyword() checks and the size
// of its buffer.
constexpr std::pair<std::string_view, Kw> Keywords[] = {
    {"SELECT", Kw::Select},   {"FROM", Kw::From},         {"WHERE", Kw::Where},
    {"GROUP", Kw::Group},     {"ORDER", Kw::Order},       {"HAVING", Kw::Having},
    {"BY", Kw::By},           {"AND", Kw::And},           {"OR", Kw::Or},
    {"NOT", Kw::Not},         {"LIKE", Kw::Like},         {"IN", Kw::In},
    {"IS", Kw::Is},           {"BETWEEN", Kw::Between},   {"AS", Kw::As},
    {"ON", Kw::On},           {"JOIN", Kw::Join},         {"INNER", Kw::Inner},
    {"LEFT", Kw::Left},       {"RIGHT", Kw::Right},       {"OUTER", Kw::Outer},
    {"UNION", Kw::Union},     {"DISTINCT", Kw::Distinct}, {"DISTINCTROW", Kw::DistinctRow},
    {"ALL", Kw::All},         {"TOP", Kw::Top},           {"ASC", Kw::Asc},
    {"DESC", Kw::Desc},       {"MOD", Kw::Mod},           {"NULL", Kw::Null},
    {"TRUE", Kw::True},       {"FALSE", Kw::False},       {"EXISTS", Kw::Exists},
    {"PERCENT", Kw::Percent},
};

// Keywords are recognised once, when the text is read.
Kw keyword(QStringView word) {
    // No keyword is longer than 11 letters, and the buffer holds 12, so longer words are names at
    // once.
    if (word.size() > 11) return Kw::None;
    char upper[12];
    for (qsizetype i = 0; i < word.size(); ++i) {
        const char16_t c = word[i].unicode();
        // A character beyond ASCII never appears in a keyword, and returning here keeps the
        // uppercasing below to plain ASCII letters.
        if (c >= 0x80) return Kw::None;
        upper[i] = char(c >= 'a' && c <= 'z' ? c - 32 : c);
    }
    // Most words are names: only a keyword of the same length and first letter is compared whole.
    const std::string_view key(upper, std::size_t(word.size()));
    for (const auto& [text, kw] : Keywords)
        if (text.size() == key.size() && text[0] == key[0] && text == key) return kw;
    return Kw::None;
}

// pos and len index text_ for every kind of token. kw is set only for Word tokens. The End token
// sits at the text's end with length 0.
struct Token {
    Tok type;
    int pos;
    int len;
    Kw kw = Kw::None;
    int literal = -1; // Number, String and Date: which of the text's literals, counted from 0
};

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool isWordChar(QChar c) {
    // Letters and digits by Unicode, so accented names read as single words.
    return c.isLetterOrNumber() || c == u'_';
}

// ---------------------------------------------------------------------------------- tree

enum class K : std::uint8_t {
    Column,
    Number,
    String,
    Date,
    Bool,
    Null,
    Neg,
    Not,
    Arith,
    Concat,
    And,
    Or,
    Compare,
    Between,
    In,
    InSelect,
    Like,
    IsNull,
    Func,
    CountStar,
    Subquery,
    Exists,
};

enum class Cmp : std::uint8_t { Eq, Ne, Lt, Gt, Le, Ge };

enum class Special : std::uint8_t { None, IIf, Nz, IsNull };

struct FuncDef {
    const char* name;
    const char* sql;
    int minArgs;
    int maxArgs;
    bool aggregate;
    Special special;
};

// The functions of the dialect; those SQLite lacks are registered by registerSqlFunctions.
constexpr FuncDef Functions[] = {
    {"Count", "count", 1, 1, true, Special::None},
    {"Sum", "sum", 1, 1, true, Special::None},
    {"Avg", "avg", 1, 1, true, Special::None},
    {"Min", "min", 1, 1, true, Special::None},
    {"Max", "max", 1, 1, true, Special::None},
    {"IIf", nullptr, 3, 3, false, Special::IIf},
    {"Nz", nullptr, 1, 2, false, Special::Nz},
    {"IsNull", nullptr, 1, 1, false, Special::IsNull},
    {"Abs", "abs", 1, 1, false, Special::None},
    {"Sgn", "vsgn", 1, 1, false, Special::None},
    {"Int", "vint", 1, 1, false, Special::None},
    {"Fix", "vfix", 1, 1, false, Special::None},
    {"Round", "vround", 1, 2, false, Special::None},
    {"CInt", "vcint", 1, 1, false, Special::None},
    {"CLng", "vclng", 1, 1, false, Special::None},
    {"CDbl", "vcdbl", 1, 1, false, Special::None},
    {"CStr", "vcstr", 1, 1, false, Special::None},
    {"Str", "vstr", 1, 1, false, Special::None},
    {"Val", "vval", 1, 1, false, Special::None},
    {"Format", "vformat", 1, 2, false, Special::None},
    {"UCase", "vucase", 1, 1, false, Special::None},
    {"LCase", "vlcase", 1, 1, false, Special::None},
    {"Left", "vleft", 2, 2, false, Special::None},
    {"Right", "vright", 2, 2, false, Special::None},
    {"Mid", "vmid", 2, 3, false, Special::None},
    {"Len", "vlen", 1, 1, false, Special::None},
    {"Trim", "vtrim", 1, 1, false, Special::None},
    {"LTrim", "vltrim", 1, 1, false, Special::None},
    {"RTrim", "vrtrim", 1, 1, false, Special::None},
    {"InStr", "vinstr", 2, 3, false, Special::None},
    {"Space", "vspace", 1, 1, false, Special::None},
    {"String", "vstring", 2, 2, false, Special::None},
    {"Chr", "vchr", 1, 1, false, Special::None},
    {"Asc", "vasc", 1, 1, false, Special::None},
    {"Year", "vyear", 1, 1, false, Special::None},
    {"Month", "vmonth", 1, 1, false, Special::None},
    {"Day", "vday", 1, 1, false, Special::None},
    {"Weekday", "vweekday", 1, 1, false, Special::None},
    {"Hour", "vhour", 1, 1, false, Special::None},
    {"Minute", "vminute", 1, 1, false, Special::None},
    {"Second", "vsecond", 1, 1, false, Special::None},
    {"DateSerial", "vdateserial", 3, 3, false, Special::None},
    {"Now", "vnow", 0, 0, false, Special::None},
    {"Date", "vdate", 0, 0, false, Special::None},
    {"Time", "vtime", 0, 0, false, Special::None},
};

const FuncDef* findFunction(QStringView name) {
    if (name.endsWith(u'$')) name.chop(1); // Left$ and Left are one function
    for (const FuncDef& f : Functions)
        if (name.compare(QLatin1StringView(f.name), Qt::CaseInsensitive) == 0) return &f;
    return nullptr;
}

// One entry of Parser::nodes. Children are indexes into nodes (a, b, c) or a range of kids, and
// the tree is built bottom up, so a child's index is always smaller than its parent's.
struct Node {
    explicit Node(K k) : kind(k) {}
    K kind;
    std::uint8_t op = 0; // Arith: the operator character ('m' for Mod); Compare: Cmp
    bool negated = false;
    // The longest path from this node down, itself included, computed by add from its children.
    int depth = 1;
    int nest = 1; // entries of SQLite's parser stack that emitting it takes
    // Compare and Arith: left and right operands; Between: tested value, lower and upper bound;
    // Not, Neg and IsNull use a; -1 where unused.
    int a = -1, b = -1, c = -1;
    int first = 0, count = 0; // children of n-ary nodes, in Parser::kids
    QStringView qual, name;   // Column
    QVariant value;           // literals
    int literal = -1;         // the literal of the text it was read from
    bool minus = false;       // and whether its value is that literal's negated
    const FuncDef* func = nullptr;
    // Index into Parser::selects for Subquery, Exists and InSelect.
    int select = -1;
};

struct SelectItem {
    int expr = -1; // -1 for "*" and "T.*"
    QStringView qual;
    QStringView alias;
};

enum class JoinKind : std::uint8_t { Inner, Left, Right };

// The FROM clause flattened into the sequence it is written in: tables, the comma or JOIN between
// them, each ON condition, and the parentheses around nested joins. The emitter writes them back
// in the same order.
struct FromPart {
    enum class Kind : std::uint8_t { Table, Comma, Join, On, Open, Close };
    explicit FromPart(Kind k) : kind(k) {}
    Kind kind;
    QStringView schema, table, alias;
    JoinKind join = JoinKind::Inner;
    // The ON condition of an On part.
    int expr = -1;
};

struct OrderItem {
    int expr = -1;
    int position = 0; // ORDER BY 2: the result column, not a value
    bool desc = false;
};

struct Select {
    bool distinct = false;
    bool distinctRow = false;
    // -1 when there is no TOP; otherwise written as LIMIT.
    qint64 top = -1;
    std::vector<SelectItem> items;
    std::vector<FromPart> from;
    // Counts Table parts only. With joined, it decides whether Emitter::query may add a _rowid_
    // column and whether DISTINCTROW becomes DISTINCT.
    int tables = 0;
    bool joined = false;
    int where = -1;
    std::vector<int> groupBy;
    int having = -1;
    std::vector<OrderItem> orderBy; // of the whole compound, kept on its first part
    int next = -1;                  // the part after UNION
    bool nextAll = false;
};

bool isCol(const Node& n) {
    return n.kind == K::Column;
}
bool isStr(const Node& n) {
    return n.kind == K::String;
}
bool isLiteral(const Node& n) {
    return n.kind == K::Number || n.kind == K::String || n.kind == K::Date || n.kind == K::Bool;
}
// A value that can never be a text: it takes no part in text comparison.
bool isNonText(const Node& n) {
    return n.kind == K::Number || n.kind == K::Date || n.kind == K::Bool || n.kind == K::Null;
}

// #12/31/2001#, #12/31/2001 14:30:00#, #2001-12-31#, #14:30# (month first, as the dialect
// writes dates; a first number above 12 is taken as the day).
// A signed literal is one value: "-.01" is the parameter -0.01.
QVariant negated(const QVariant& v) {
    // A whole number stays whole when negated: 5 becomes the LongLong -5, and 2.5 the double -2.5.
    return v.typeId() == QMetaType::LongLong ? QVariant(-v.toLongLong()) : QVariant(-v.toDouble());
}

// Example: "12/31/2001 2:30 PM" splits into three parts. The date fields 12, 31, 2001 give m=12,
// d=31, y=2001, and the time 2:30 with PM gives 14:30. The separator is '/' if present, else '-',
// else '.'. A four-digit first field reads year-month-day, so "2001-12-31" works too.
std::optional<double> dateLiteral(QStringView s) {
    s = s.trimmed();
    QDate date;
    QTime time(0, 0);
    bool hasDate = false, hasTime = false;
    const auto parts = s.split(u' ', Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.size() > 3) return std::nullopt;
    qsizetype k = 0;
    if (!parts[0].contains(u':')) {
        const auto fields = parts[0].split(QChar(parts[0].contains(u'/')   ? u'/'
                                                 : parts[0].contains(u'-') ? u'-'
                                                                           : u'.'));
        if (fields.size() != 3) return std::nullopt;
        int v[3];
        for (int i = 0; i < 3; ++i) {
            bool ok = false;
            v[i] = fields[i].toInt(&ok);
            // Every field must be a number of one to four digits.
            if (!ok || fields[i].isEmpty() || fields[i].size() > 4) return std::nullopt;
        }
        int y, m, d;
        if (fields[0].size() == 4) {
            y = v[0], m = v[1], d = v[2];
        } else {
            m = v[0], d = v[1], y = v[2];
            // "31/12/2001": 31 cannot be a month and 12 can, so the two swap to month 12, day 31.
            if (m > 12 && d <= 12) std::swap(m, d);
            // Only years written with one or two digits get a century: 29 becomes 2029, 30 becomes
            // 1930. A three-digit year is taken as written.
            if (fields[2].size() <= 2) y += y < 30 ? 2000 : 1900;
        }
        date = QDate(y, m, d);
        if (!date.isValid()) return std::nullopt;
        hasDate = true;
        ++k;
    }
    if (k < parts.size()) {
        const auto fields = parts[k].split(u':');
        // Hours and minutes are required, seconds optional; missing seconds stay 0.
        if (fields.size() < 2 || fields.size() > 3) return std::nullopt;
        int v[3] = {0, 0, 0};
        for (qsizetype i = 0; i < fields.size(); ++i) {
            bool ok = false;
            v[i] = fields[i].toInt(&ok);
            if (!ok) return std::nullopt;
        }
        ++k;
        if (k < parts.size()) {
            const bool pm = parts[k].compare(u"PM", Qt::CaseInsensitive) == 0;
            if (!pm && parts[k].compare(u"AM", Qt::CaseInsensitive) != 0) return std::nullopt;
            // With AM or PM the hour must be 1 to 12. Then 12 AM becomes 0, 12 PM stays 12, and 1
            // PM becomes 13 through v % 12 + 12.
            if (v[0] < 1 || v[0] > 12) return std::nullopt;
            v[0] = v[0] % 12 + (pm ? 12 : 0);
            ++k;
        }
        time = QTime(v[0], v[1], v[2]);
        if (!time.isValid()) return std::nullopt;
        hasTime = true;
    }
    // Anything left after the date, the time and AM/PM is refused, as is an empty literal.
    if (k != parts.size() || (!hasDate && !hasTime)) return std::nullopt;
    // A time alone is the fraction of a day with no date part: 14:30 gives 52200000 / 86400000.
    if (!hasDate) return time.msecsSinceStartOfDay() / 86400000.0;
    return basic::toSerial(basic::dateTime(date, time));
}

// ---------------------------------------------------------------------------------- parser

// SQLite's binding strength of what emit writes for a node; a child weaker than its place
// needs gets parentheses.
int strength(const Node& n) {
    switch (n.kind) {
    case K::Or:
        return 1;
    case K::And:
        return 2;
    case K::Not:
        return 3;
    case K::Like:
        return n.negated ? 3 : 10;
    case K::Between:
    case K::In:
    case K::InSelect:
    case K::IsNull:
        return 4;
    case K::Compare:
        return Cmp(n.op) == Cmp::Eq || Cmp(n.op) == Cmp::Ne ? 4 : 5;
    case K::Arith:
        return n.op == '+' || n.op == '-' ? 7 : n.op == '*' || n.op == '/' ? 8 : 10;
    case K::Neg:
        return 9;
    default:
        return 10;
    }
}

class Parser {
public:
    // Each Parser reads one text. The constructor tokenizes everything and throws on a bad token
    // or an unterminated string, bracket or date. After that, shape and literalValues work on the
    // tokens alone, and exactly one of parseStatement or parseCriteria builds the tree.
    Parser(QStringView text, bool criteria)
        : text_(text), syntaxNumber_(criteria ? err::CriteriaSyntax : err::QueryExpressionSyntax),
          criteria_(criteria) {
        tokenize();
        nodes.reserve(toks_.size());
    }

    // One trailing semicolon is allowed; any other token after the statement is an error.
    int parseStatement() {
        if (!isKw(peek(), Kw::Select))
            fail(err::InvalidStatement,
                 QT_TRANSLATE_NOOP("db", "Invalid SQL statement; expected 'SELECT'"), peek());
        const int s = parseSelect();
        if (peek().type == Tok::Semicolon) ++at_;
        if (peek().type != Tok::End)
            fail(err::CharactersAfterStatement,
                 QT_TRANSLATE_NOOP("db", "Characters found after end of SQL statement"), peek());
        return s;
    }

    // The text with each literal replaced by a mark of its kind: texts that differ only in their
    // literals have the same one.
    QString shape() const {
        // "... WHERE A = 5" and "... WHERE A = 7" give the same key: each literal becomes NUL
        // followed by its token type. The type keeps 5 and "5" apart. A sign before a number stays
        // in the key because it is a token of its own, and the text around literals is kept
        // exactly, spaces and case included.
        QString key;
        key.reserve(text_.size());
        qsizetype from = 0;
        for (const Token& t : toks_) {
            if (t.literal < 0) continue;
            key += text_.mid(from, t.pos - from);
            key += QChar(0);
            key += QChar(char16_t(t.type));
            from = t.pos + t.len;
        }
        key += text_.mid(from);
        return key;
    }
    int literals() const { return literals_; }
    // The value of each literal, in the order of the text.
    QVariantList literalValues() const {
        // Date literals are decoded again here, so an invalid date throws even when only the shape
        // is used.
        QVariantList values;
        values.reserve(literals_);
        for (const Token& t : toks_)
            if (t.literal >= 0) values.append(literalValue(t));
        return values;
    }

    int parseCriteria() {
        // A criterion is one expression over the whole text; a SELECT or any token left over is a
        // syntax error.
        const int e = expr();
        if (peek().type != Tok::End)
            fail(syntaxNumber_, QT_TRANSLATE_NOOP("db", "Syntax error (missing operator)"), peek());
        return e;
    }

    // Read by Emitter. Nodes refer to each other, to kids and to selects by index, so entries are
    // only ever appended.
    std::vector<Node> nodes;
    std::vector<int> kids;
    std::vector<Select> selects;

private:
    struct Nesting {
        // Counts recursive constructs (parentheses, NOT, signs, calls, IN lists, parenthesised
        // FROM terms) while their body is read. The destructor undoes the count when the body
        // returns.
        explicit Nesting(Parser& p) : p_(p) {
            if (++p_.nesting_ > MaxNesting)
                p_.fail(p_.syntaxNumber_, QT_TRANSLATE_NOOP("db", "Expression nested too deeply"),
                        p_.peek());
        }
        ~Nesting() { --p_.nesting_; }
        Parser& p_;
    };

    // `what` is marked for translation where it is written; a "%1" in it is `name`.
    [[noreturn]] void fail(int number, const char* what, const Token& at,
                           QStringView name = {}) const {
        // QT_TRANSLATE_NOOP at the call sites only marks texts; the translation happens here, when
        // the error is thrown. The position is one-based: an error at the first character reads
        // "at character 1".
        QString message = QCoreApplication::translate("db", what);
        if (!name.isNull()) message = message.arg(name);
        const QString where =
            criteria_
                ? QCoreApplication::translate("db", "%1 in expression '%2' (at character %3).")
                : QCoreApplication::translate("db", "%1 in query '%2' (at character %3).");
        // One arg() call: a "%1" inside the query text stays as it is.
        throw basic::Error(number,
                           where.arg(message, text_.toString(), QString::number(at.pos + 1)));
    }

    // ------------------------------------------------------------------ tokenizer

    void tokenize() {
        // Whitespace is space, tab, CR and LF only, and every other unknown character is an error,
        // so each character of the text either belongs to a token or is refused.
        const int n = int(text_.size());
        int i = 0;
        auto push = [this](Tok t, int start, int end) {
            const bool literal = t == Tok::Number || t == Tok::String || t == Tok::Date;
            toks_.push_back({t, start, end - start,
                             t == Tok::Word ? keyword(text_.mid(start, end - start)) : Kw::None,
                             literal ? literals_++ : -1});
        };
        toks_.reserve(std::size_t(n / 3 + 2));
        for (;;) {
            while (i < n && (text_[i] == u' ' || text_[i] == u'\t' || text_[i] == u'\r' ||
                             text_[i] == u'\n'))
                ++i;
            if (i >= n) break;
            const int start = i;
            const QChar c = text_[i];
            // A number starts with a digit, or with '.' followed by a digit. Only one decimal
            // point is taken: "1.2.3" reads as 1.2 followed by the number .3, which the parser
            // then refuses.
            if (isDigit(c) || (c == u'.' && i + 1 < n && isDigit(text_[i + 1]))) {
                bool point = false;
                while (i < n && (isDigit(text_[i]) || (text_[i] == u'.' && !point))) {
                    point = point || text_[i] == u'.';
                    ++i;
                }
                // The exponent is taken only when a digit follows the e and its optional sign.
                // "1e3" is a number, while in "1ex" the e stays and the whole token becomes the
                // word "1ex".
                if (i < n && (text_[i] == u'e' || text_[i] == u'E')) {
                    int j = i + 1;
                    if (j < n && (text_[j] == u'+' || text_[j] == u'-')) ++j;
                    if (j < n && isDigit(text_[j])) {
                        i = j;
                        while (i < n && isDigit(text_[i]))
                            ++i;
                    }
                }
                // Names may begin with digits ("0jour", "31jours").
                if (!point && i < n && isWordChar(text_[i])) {
                    while (i < n && isWordChar(text_[i]))
                        ++i;
                    push(Tok::Word, start, i);
                } else {
                    push(Tok::Number, start, i);
                }
            } else if (isWordChar(c)) {
                while (i < n && isWordChar(text_[i]))
                    ++i;
                // A trailing $ stays part of the word, so Left$ reaches findFunction, which drops
                // it.
                if (i < n && text_[i] == u'$') ++i;
                push(Tok::Word, start, i);
            } else if (c == u'[') {
                // A bracketed name runs to the first ']' and cannot contain one; "[]" is refused.
                // The error points at the opening bracket.
                const int close = int(text_.indexOf(u']', i + 1));
                if (close < 0 || close == i + 1)
                    fail(syntaxNumber_, QT_TRANSLATE_NOOP("db", "Invalid bracketing of name"),
                         {Tok::Name, start, 1});
                i = close + 1;
                push(Tok::Name, start, i);
            } else if (c == u'"' || c == u'\'') {
                ++i;
                for (;;) {
                    if (i >= n)
                        fail(syntaxNumber_, QT_TRANSLATE_NOOP("db", "Syntax error in string"),
                             {Tok::String, start, 1});
                    // A doubled quote of the kind that opened the string is part of it: 'it''s' is
                    // one token. The other kind of quote needs no doubling.
                    if (text_[i] == c) {
                        if (i + 1 < n && text_[i + 1] == c) {
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    ++i;
                }
                push(Tok::String, start, i);
            } else if (c == u'#') {
                // Everything up to the next '#' is taken; whether it is a valid date is only
                // checked when its value is read, by literalValue.
                const int close = int(text_.indexOf(u'#', i + 1));
                if (close < 0)
                    fail(syntaxNumber_, QT_TRANSLATE_NOOP("db", "Syntax error in date"),
                         {Tok::Date, start, 1});
                i = close + 1;
                push(Tok::Date, start, i);
            } else {
                Tok t = Tok::End;
                int len = 1;
                const QChar next = i + 1 < n ? text_[i + 1] : QChar();
                switch (c.unicode()) {
                case '(':
                    t = Tok::LParen;
                    break;
                case ')':
                    t = Tok::RParen;
                    break;
                case ',':
                    t = Tok::Comma;
                    break;
                case '.':
                    t = Tok::Dot;
                    break;
                case '*':
                    t = Tok::Star;
                    break;
                case '+':
                    t = Tok::Plus;
                    break;
                case '-':
                    t = Tok::Minus;
                    break;
                case '/':
                    t = Tok::Slash;
                    break;
                case '\\':
                    t = Tok::Backslash;
                    break;
                case '^':
                    t = Tok::Caret;
                    break;
                case '&':
                    t = Tok::Amp;
                    break;
                case '=':
                    t = Tok::Eq;
                    break;
                case ';':
                    t = Tok::Semicolon;
                    break;
                case '<':
                    // "<>" and "<=" are two characters; a lone '<' is one.
                    t = next == u'>' ? Tok::Ne : next == u'=' ? Tok::Le : Tok::Lt;
                    len = t == Tok::Lt ? 1 : 2;
                    break;
                case '>':
                    t = next == u'=' ? Tok::Ge : Tok::Gt;
                    len = t == Tok::Gt ? 1 : 2;
                    break;
                default:
                    fail(syntaxNumber_, QT_TRANSLATE_NOOP("db", "Invalid character '%1'"),
                         {Tok::End, start, 1}, QStringView(&c, 1));
                }
                i += len;
                push(t, start, i);
            }
        }
        // The End sentinel sits at the text's length, so peek beyond the last token always finds
        // End, and an error at the end points one past the last character.
        toks_.push_back({Tok::End, n, 0});
    }

    // ------------------------------------------------------------------ helpers

    const Token& peek(int ahead = 0) const {
        // Past the end, peek keeps returning the End sentinel, so lookahead never reads outside
        // toks_.
        const std::size_t k = at_ + std::size_t(ahead);
        return k < toks_.size() ? toks_[k] : toks_.back();
    }
    QStringView textOf(const Token& t) const { return text_.mid(t.pos, t.len); }

    static bool isKw(const Token& t, Kw kw) { return t.kw == kw; }
    bool acceptKw(Kw kw) {
        if (!isKw(peek(), kw)) return false;
        ++at_;
        return true;
    }
    void expectKw(Kw kw, int number, const char* what) {
        if (!acceptKw(kw)) fail(number, what, peek());
    }
    bool accept(Tok t) {
        if (peek().type != t) return false;
        ++at_;
        return true;
    }
    void expect(Tok t, int number, const char* what) {
        if (!accept(t)) fail(number, what, peek());
    }

    // Relies on the order of Kw: every keyword up to Mod is reserved.
    static bool isReserved(const Token& t) { return t.kw != Kw::None && t.kw <= Kw::Mod; }
    bool isNameToken(const Token& t) const {
        return t.type == Tok::Name || (t.type == Tok::Word && !isReserved(t));
    }
    QStringView nameOf(const Token& t) const {
        // "[Order Date]" gives Order Date without the brackets.
        return t.type == Tok::Name ? text_.mid(t.pos + 1, t.len - 2) : textOf(t);
    }

    int add(Node n) {
        // Depth and nesting come from children added earlier, whose indexes are all smaller, so
        // they are known by now. An error here points at the token after the expression, which is
        // the current position.
        for (int child : {n.a, n.b, n.c})
            if (child >= 0) n.depth = std::max(n.depth, nodes[std::size_t(child)].depth + 1);
        for (int k = n.first; k < n.first + n.count; ++k)
            n.depth = std::max(n.depth, nodes[std::size_t(kids[std::size_t(k)])].depth + 1);
        if (n.depth > MaxTreeDepth)
            fail(syntaxNumber_, QT_TRANSLATE_NOOP("db", "Expression too complex"), peek());
        n.nest = parserNesting(n);
        if (n.nest > MaxParserNesting)
            fail(syntaxNumber_, QT_TRANSLATE_NOOP("db", "Expression too complex"), peek());
        // The deepest expression of the select being read, taken by parseSelect to estimate the
        // nesting of the subquery around it.
        selectNest_ = std::max(selectNest_, n.nest);
        nodes.push_back(std::move(n));
        return int(nodes.size()) - 1;
    }
    // How deep SQLite's parser nests what emit writes for the node. A left operand of the same
    // strength is reduced before the operator comes and takes nothing.
    int parserNesting(const Node& n) const {
        // Binary operators are written left-associatively. A left operand as strong as its
        // operator adds nothing, one in parentheses adds one, and the right operand adds a call's
        // worth. For a + b + c the left "a + b" keeps its own nest, and the column c gives 1 + 3 =
        // 4.
        const auto at = [this](int i) { return i >= 0 ? nodes[std::size_t(i)].nest : 0; };
        int children = std::max({at(n.a), at(n.b), at(n.c)});
        for (int k = n.first; k < n.first + n.count; ++k)
            children = std::max(children, at(kids[std::size_t(k)]));
        switch (n.kind) {
        case K::Arith:
            if (n.op == '+' || n.op == '-' || n.op == '*')
                return std::max(at(n.a) + (strength(nodes[std::size_t(n.a)]) < strength(n)),
                                at(n.b) + ParserNestingOfCall);
            return children + ParserNestingOfCall; // a call, or CAST( for "/"
        case K::Compare:
        case K::IsNull:
        case K::Between:
            // The tested value adds one entry; a right operand or bound adds as much as a call.
            return std::max(
                {at(n.a) + 1, at(n.b) + ParserNestingOfCall, at(n.c) + ParserNestingOfCall});
        case K::Neg:
        case K::Not:
            return at(n.a) + 2;
        case K::Func:
            // IIf and IsNull are written as CASE expressions, which nest as deep as an ELSE.
            return children + (n.func->special == Special::IIf || n.func->special == Special::IsNull
                                   ? ParserNestingOfCase
                                   : ParserNestingOfCall);
        case K::Subquery:
        case K::Exists:
        case K::InSelect:
            // innerSelectNest_ holds the nesting of the select parseSelect has just read, so the
            // node must be added right after that call, before any other subquery is parsed.
            return std::max(at(n.a), innerSelectNest_) + ParserNestingOfSubquery;
        case K::And:
        case K::Or: {
            // Written as balanced groups of ChainGroup terms, each in parentheses.
            int levels = 1;
            // A chain of up to 32 terms needs one level; 33 to 1024 need two. For 100 terms, 100
            // groups become 4 and the loop stops, giving children + 6.
            for (int groups = n.count; groups > ChainGroup;
                 groups = (groups + ChainGroup - 1) / ChainGroup)
                ++levels;
            return children + levels * ParserNestingOfCall;
        }
        default: // calls, lists and plain values
            // Columns, literals and nodes without children take a single entry.
            return n.a < 0 && n.count == 0 ? 1 : children + ParserNestingOfCall;
        }
    }

    // An n-ary node over children collected first: each child's own children are in kids
    // already, so this node's range stays contiguous.
    int addList(Node n, const std::vector<int>& children) {
        n.first = int(kids.size());
        n.count = int(children.size());
        kids.insert(kids.end(), children.begin(), children.end());
        return add(std::move(n));
    }
    int binary(K kind, std::uint8_t op, int a, int b) {
        Node n{kind};
        n.op = op;
        n.a = a;
        n.b = b;
        return add(std::move(n));
    }

    // ------------------------------------------------------------------ statements

    int parseSelect() {
        // The outer select's running maximum is set aside while the inner one is read. The inner
        // maximum is left in innerSelectNest_ for the Subquery, Exists or InSelect node the caller
        // adds next, and the outer maximum is restored.
        const int outerNest = std::exchange(selectNest_, 0);
        const int select = parseSelectBody();
        innerSelectNest_ = std::exchange(selectNest_, outerNest);
        return select;
    }

    int parseSelectBody() {
        // UNION parts are chained through Select::next, starting at the head returned here.
        const int head = parseCore();
        int last = head;
        while (acceptKw(Kw::Union)) {
            const bool all = acceptKw(Kw::All);
            if (!isKw(peek(), Kw::Select))
                fail(err::SelectStatementSyntax,
                     QT_TRANSLATE_NOOP("db", "SELECT expected after UNION"), peek());
            const int part = parseCore();
            selects[std::size_t(last)].next = part;
            selects[std::size_t(last)].nextAll = all;
            last = part;
        }
        // ORDER BY belongs to the whole compound and is kept on its head, which emitSelect reads.
        if (acceptKw(Kw::Order)) {
            expectKw(Kw::By, err::OrderByClauseSyntax,
                     QT_TRANSLATE_NOOP("db", "Syntax error in ORDER BY clause"));
            std::vector<OrderItem> order;
            do {
                OrderItem item;
                const Token& t = peek();
                // A number standing alone as an item (followed by a comma, ASC, DESC, the end or
                // ';') is a result column position. "ORDER BY 2 * A" is still an expression.
                if (t.type == Tok::Number &&
                    (peek(1).type == Tok::Comma || isKw(peek(1), Kw::Asc) ||
                     isKw(peek(1), Kw::Desc) || peek(1).type == Tok::End ||
                     peek(1).type == Tok::Semicolon)) {
                    const QVariant v = number(t);
                    // A position must be a whole number of at least 1; 0, 2.5 and -1 are refused.
                    if (v.typeId() != QMetaType::LongLong || v.toLongLong() < 1)
                        fail(err::OrderByClauseSyntax,
                             QT_TRANSLATE_NOOP("db", "Syntax error in ORDER BY clause"), t);
                    // Capped at 2^20 so the position fits an int.
                    item.position = int(std::min<qlonglong>(v.toLongLong(), 1 << 20));
                    ++at_;
                } else {
                    item.expr = expr();
                }
                if (acceptKw(Kw::Desc))
                    item.desc = true;
                else
                    acceptKw(Kw::Asc);
                order.push_back(item);
            } while (accept(Tok::Comma));
            selects[std::size_t(head)].orderBy = std::move(order);
        }
        return head;
    }

    int parseCore() {
        expectKw(Kw::Select, err::SelectStatementSyntax,
                 QT_TRANSLATE_NOOP("db", "SELECT expected"));
        Select s;
        // DISTINCTROW drops repeated rows of the tables read: over one table there are none, over
        // a join the repeated result rows are dropped.
        if (acceptKw(Kw::Distinct))
            s.distinct = true;
        else if (acceptKw(Kw::DistinctRow))
            s.distinctRow = true;
        else
            acceptKw(Kw::All);
        if (acceptKw(Kw::Top)) {
            const Token& t = peek();
            const QVariant v = t.type == Tok::Number ? number(t) : QVariant();
            // TOP needs a whole non-negative number: "TOP 2.5" and "TOP -1" are refused, and "TOP
            // 0" gives LIMIT 0.
            if (v.typeId() != QMetaType::LongLong || v.toLongLong() < 0)
                fail(err::SelectStatementSyntax,
                     QT_TRANSLATE_NOOP("db", "TOP needs a whole number"), t);
            s.top = v.toLongLong();
            ++at_;
            if (isKw(peek(), Kw::Percent))
                fail(err::SelectStatementSyntax,
                     QT_TRANSLATE_NOOP("db", "TOP ... PERCENT is not supported"), peek());
        }
        do {
            SelectItem item;
            if (accept(Tok::Star)) {
                // "*": neither expression nor table
            } else if (isNameToken(peek()) && peek(1).type == Tok::Dot &&
                       peek(2).type == Tok::Star) {
                item.qual = nameOf(peek());
                at_ += 3;
            } else {
                item.expr = expr();
                if (acceptKw(Kw::As)) {
                    if (!isNameToken(peek()))
                        fail(err::SelectStatementSyntax,
                             QT_TRANSLATE_NOOP("db", "Name expected after AS"), peek());
                    item.alias = nameOf(peek());
                    ++at_;
                }
            }
            s.items.push_back(item);
        } while (accept(Tok::Comma));

        expectKw(Kw::From, err::SelectStatementSyntax,
                 QT_TRANSLATE_NOOP(
                     "db",
                     "The SELECT statement includes a reserved word or an argument name that is "
                     "misspelled or missing, or the punctuation is incorrect"));
        parseFromList(s);
        if (acceptKw(Kw::Where)) s.where = expr();
        if (acceptKw(Kw::Group)) {
            expectKw(Kw::By, err::SelectStatementSyntax,
                     QT_TRANSLATE_NOOP("db", "BY expected after GROUP"));
            do
                s.groupBy.push_back(expr());
            while (accept(Tok::Comma));
        }
        if (acceptKw(Kw::Having)) s.having = expr();
        // The select is stored only after its subqueries, so a subquery always has a smaller index
        // than the select around it.
        selects.push_back(std::move(s));
        return int(selects.size()) - 1;
    }

    void parseFromList(Select& s) {
        parseFromTerm(s);
        // Each comma between tables adds a Comma part and marks the select as joined.
        while (accept(Tok::Comma)) {
            s.from.emplace_back(FromPart::Kind::Comma);
            s.joined = true;
            parseFromTerm(s);
        }
    }

    void parseFromTerm(Select& s) {
        parseFromPrimary(s);
        for (;;) {
            JoinKind kind;
            // A join must begin with INNER, LEFT or RIGHT; OUTER may follow the last two, and
            // every JOIN needs an ON condition.
            if (acceptKw(Kw::Inner))
                kind = JoinKind::Inner;
            else if (acceptKw(Kw::Left))
                kind = JoinKind::Left;
            else if (acceptKw(Kw::Right))
                kind = JoinKind::Right;
            else
                break;
            if (kind != JoinKind::Inner) acceptKw(Kw::Outer);
            expectKw(Kw::Join, err::FromClauseSyntax,
                     QT_TRANSLATE_NOOP("db", "Syntax error in FROM clause"));
            FromPart join(FromPart::Kind::Join);
            join.join = kind;
            s.from.push_back(join);
            s.joined = true;
            parseFromPrimary(s);
            expectKw(Kw::On, err::FromClauseSyntax,
                     QT_TRANSLATE_NOOP("db", "Syntax error in JOIN operation"));
            FromPart on(FromPart::Kind::On);
            on.expr = expr();
            s.from.push_back(on);
        }
    }

    void parseFromPrimary(Select& s) {
        // A parenthesised term is recorded as Open and Close parts around the term's own parts, so
        // the emitter writes the same grouping back.
        if (accept(Tok::LParen)) {
            Nesting guard(*this);
            s.from.emplace_back(FromPart::Kind::Open);
            parseFromTerm(s);
            expect(Tok::RParen, err::FromClauseSyntax,
                   QT_TRANSLATE_NOOP("db", "Syntax error in FROM clause"));
            s.from.emplace_back(FromPart::Kind::Close);
            return;
        }
        if (!isNameToken(peek()))
            fail(err::FromClauseSyntax, QT_TRANSLATE_NOOP("db", "Syntax error in FROM clause"),
                 peek());
        FromPart t(FromPart::Kind::Table);
        t.table = nameOf(peek());
        ++at_;
        // schema.table: the first name becomes the schema.
        if (peek().type == Tok::Dot && isNameToken(peek(1))) {
            t.schema = t.table;
            t.table = nameOf(peek(1));
            at_ += 2;
        }
        // An alias may follow with or without AS. A reserved word such as WHERE is never a name,
        // so it is not taken as an alias.
        if (acceptKw(Kw::As) || isNameToken(peek())) {
            if (!isNameToken(peek()))
                fail(err::FromClauseSyntax, QT_TRANSLATE_NOOP("db", "Syntax error in FROM clause"),
                     peek());
            t.alias = nameOf(peek());
            ++at_;
        }
        s.from.push_back(t);
        ++s.tables;
    }

    // ------------------------------------------------------------------ expressions

    int expr() {
        // Levels from loosest to tightest: OR, AND, NOT, comparisons, &, + and -, Mod, \, * and /,
        // sign, ^, primary. A whole OR chain becomes one n-ary node, so its length adds no depth.
        const int first = andExpr();
        if (!isKw(peek(), Kw::Or)) return first;
        std::vector<int> terms{first};
        while (acceptKw(Kw::Or))
            terms.push_back(andExpr());
        return addList(Node{K::Or}, terms);
    }

    int andExpr() {
        const int first = notExpr();
        if (!isKw(peek(), Kw::And)) return first;
        std::vector<int> terms{first};
        while (acceptKw(Kw::And))
            terms.push_back(notExpr());
        return addList(Node{K::And}, terms);
    }

    int notExpr() {
        // NOT NOT A nests through recursion, each level counted by Nesting.
        if (!acceptKw(Kw::Not)) return comparison();
        Nesting guard(*this);
        Node n{K::Not};
        n.a = notExpr();
        return add(std::move(n));
    }

    int comparison() {
        int left = concat();
        // Comparisons associate to the left: A = B = C is read as (A = B) = C.
        for (;;) {
            const Tok t = peek().type;
            // Relies on Tok Eq to Ge being contiguous and in the order of the ops array.
            if (t >= Tok::Eq && t <= Tok::Ge) {
                ++at_;
                static constexpr Cmp ops[] = {Cmp::Eq, Cmp::Ne, Cmp::Lt, Cmp::Gt, Cmp::Le, Cmp::Ge};
                left = binary(K::Compare, std::uint8_t(ops[int(t) - int(Tok::Eq)]), left, concat());
                continue;
            }
            if (acceptKw(Kw::Is)) {
                Node n{K::IsNull};
                n.negated = acceptKw(Kw::Not);
                expectKw(Kw::Null, syntaxNumber_,
                         QT_TRANSLATE_NOOP("db", "NULL expected after IS"));
                n.a = left;
                left = add(std::move(n));
                continue;
            }
            // NOT is consumed only when BETWEEN, LIKE or IN follows it; otherwise it is left for
            // the caller.
            const bool negated =
                isKw(peek(), Kw::Not) &&
                (isKw(peek(1), Kw::Between) || isKw(peek(1), Kw::Like) || isKw(peek(1), Kw::In));
            if (negated) ++at_;
            if (acceptKw(Kw::Between)) {
                Node n{K::Between};
                n.negated = negated;
                n.a = left;
                n.b = concat();
                expectKw(Kw::And, syntaxNumber_,
                         QT_TRANSLATE_NOOP("db", "Between operator without And"));
                n.c = concat();
                left = add(std::move(n));
            } else if (acceptKw(Kw::Like)) {
                Node n{K::Like};
                n.negated = negated;
                n.a = left;
                n.b = concat();
                left = add(std::move(n));
            } else if (acceptKw(Kw::In)) {
                expect(Tok::LParen, syntaxNumber_,
                       QT_TRANSLATE_NOOP("db", "In operator without () in"));
                Nesting guard(*this);
                if (isKw(peek(), Kw::Select)) {
                    Node n{K::InSelect};
                    n.negated = negated;
                    n.a = left;
                    n.select = parseSelect();
                    expect(Tok::RParen, syntaxNumber_, QT_TRANSLATE_NOOP("db", "Missing )"));
                    left = add(std::move(n));
                } else {
                    // The tested value becomes kid 0, and every item may be a full expression.
                    std::vector<int> items{left};
                    do
                        items.push_back(expr());
                    while (accept(Tok::Comma));
                    expect(Tok::RParen, syntaxNumber_, QT_TRANSLATE_NOOP("db", "Missing )"));
                    Node n{K::In};
                    n.negated = negated;
                    left = addList(std::move(n), items); // first child: the value tested
                }
            } else {
                return left;
            }
        }
    }

    int concat() {
        const int first = additive();
        if (peek().type != Tok::Amp) return first;
        std::vector<int> parts{first};
        while (accept(Tok::Amp)) {
            // The limit is counted in terms, so a 101st term is refused before it is read.
            if (int(parts.size()) == MaxConcatTerms)
                fail(syntaxNumber_,
                     QT_TRANSLATE_NOOP("db", "Expression too complex: too many & terms"), peek());
            parts.push_back(additive());
        }
        return addList(Node{K::Concat}, parts);
    }

    int additive() {
        int left = modulo();
        for (;;) {
            if (accept(Tok::Plus))
                left = binary(K::Arith, '+', left, modulo());
            else if (accept(Tok::Minus))
                left = binary(K::Arith, '-', left, modulo());
            else
                return left;
        }
    }

    int modulo() {
        int left = intDivision();
        while (acceptKw(Kw::Mod))
            left = binary(K::Arith, 'm', left, intDivision());
        return left;
    }

    int intDivision() {
        int left = multiplicative();
        while (accept(Tok::Backslash))
            left = binary(K::Arith, '\\', left, multiplicative());
        return left;
    }

    int multiplicative() {
        int left = unary();
        for (;;) {
            if (accept(Tok::Star))
                left = binary(K::Arith, '*', left, unary());
            else if (accept(Tok::Slash))
                left = binary(K::Arith, '/', left, unary());
            else
                return left;
        }
    }

    // The sign binds looser than "^" (-2^2 is -4), as in the dialect.
    int unary() {
        // "-2^2": the sign is handled here, above power, so 2^2 is read first and then negated,
        // giving -4.
        if (peek().type != Tok::Minus && peek().type != Tok::Plus) return power();
        const bool minus = peek().type == Tok::Minus;
        ++at_;
        Nesting guard(*this);
        const int operand = unary();
        // A plus sign adds no node.
        if (!minus) return operand;
        Node& o = nodes[std::size_t(operand)];
        // The sign joins the literal instead of making a node. minus records it, so a cached shape
        // can negate another text's value; "- -5" flips back to 5.
        if (o.kind == K::Number) {
            // A signed literal is one value: "-.01" is the parameter -0.01.
            o.value = negated(o.value);
            o.minus = !o.minus;
            return operand;
        }
        Node n{K::Neg};
        n.a = operand;
        return add(std::move(n));
    }

    int power() {
        int left = primary();
        while (accept(Tok::Caret))
            left = binary(K::Arith, '^', left, primary());
        return left;
    }

    int primary() {
        const Token t = peek();
        switch (t.type) {
        case Tok::Number:
        case Tok::String:
        case Tok::Date: {
            ++at_;
            // Each literal node keeps its value and its literal index for the parameter and the
            // shape.
            Node n{t.type == Tok::Number ? K::Number : t.type == Tok::String ? K::String : K::Date};
            n.value = literalValue(t);
            n.literal = t.literal;
            return add(std::move(n));
        }
        case Tok::LParen: {
            ++at_;
            Nesting guard(*this);
            int e;
            // "(SELECT" opens a subquery; any other '(' only groups and adds no node.
            if (isKw(peek(), Kw::Select)) {
                Node n{K::Subquery};
                n.select = parseSelect();
                e = add(std::move(n));
            } else {
                e = expr();
            }
            expect(Tok::RParen, syntaxNumber_, QT_TRANSLATE_NOOP("db", "Missing )"));
            return e;
        }
        case Tok::Word:
        case Tok::Name:
            break;
        default:
            fail(syntaxNumber_, QT_TRANSLATE_NOOP("db", "Syntax error (missing operand)"), t);
        }

        if (t.type == Tok::Word) {
            // EXISTS is a function only when "(SELECT" follows it; otherwise it falls through to
            // the checks below.
            if (isKw(t, Kw::Exists) && peek(1).type == Tok::LParen && isKw(peek(2), Kw::Select)) {
                at_ += 2;
                Nesting guard(*this);
                Node n{K::Exists};
                n.select = parseSelect();
                expect(Tok::RParen, syntaxNumber_, QT_TRANSLATE_NOOP("db", "Missing )"));
                return add(std::move(n));
            }
            // A word followed by '(' is always a call, checked before the keyword tests, so Left(
            // is the function and not the start of a join.
            if (peek(1).type == Tok::LParen) return call(t);
            if (isKw(t, Kw::True) || isKw(t, Kw::False)) {
                ++at_;
                Node n{K::Bool};
                // -1 and 0 are not literals of the text, so they are written into the SQL as they
                // are rather than bound.
                n.value = qlonglong(isKw(t, Kw::True) ? -1 : 0); // the stored form
                return add(std::move(n));
            }
            if (isKw(t, Kw::Null)) {
                ++at_;
                return add(Node{K::Null});
            }
            // A reserved word here, such as FROM where an operand was expected, is a missing
            // operand, not a column.
            if (isReserved(t))
                fail(syntaxNumber_, QT_TRANSLATE_NOOP("db", "Syntax error (missing operand)"), t);
        }
        ++at_;
        Node n{K::Column};
        n.name = nameOf(t);
        if (peek().type == Tok::Dot) {
            if (!isNameToken(peek(1)))
                fail(syntaxNumber_, QT_TRANSLATE_NOOP("db", "Invalid use of '.'"), peek());
            n.qual = n.name;
            n.name = nameOf(peek(1));
            at_ += 2;
        }
        return add(std::move(n));
    }

    int call(const Token& nameToken) {
        // The name as written, $ included, is what the error messages show.
        const QStringView name = textOf(nameToken);
        const FuncDef* f = findFunction(name);
        if (!f)
            fail(err::UndefinedFunction, QT_TRANSLATE_NOOP("db", "Undefined function '%1'"),
                 nameToken, name);
        at_ += 2;
        Nesting guard(*this);
        // Count(*) is the only function that takes a star; it becomes a CountStar node with no
        // children.
        if (f->aggregate && QLatin1StringView(f->sql) == QLatin1StringView("count") &&
            peek().type == Tok::Star && peek(1).type == Tok::RParen) {
            at_ += 2;
            return add(Node{K::CountStar});
        }
        std::vector<int> args;
        if (peek().type != Tok::RParen) {
            do
                args.push_back(expr());
            while (accept(Tok::Comma));
        }
        expect(Tok::RParen, syntaxNumber_, QT_TRANSLATE_NOOP("db", "Missing )"));
        // The count is checked after the closing parenthesis, and the error points at the
        // function's name.
        if (int(args.size()) < f->minArgs || int(args.size()) > f->maxArgs)
            fail(syntaxNumber_,
                 QT_TRANSLATE_NOOP("db", "Wrong number of arguments used with function '%1'"),
                 nameToken, name);
        Node n{K::Func};
        n.func = f;
        return addList(std::move(n), args);
    }

    QVariant literalValue(const Token& t) const {
        switch (t.type) {
        case Tok::Number:
            return number(t);
        case Tok::String: {
            // The surrounding quotes are removed, and the quote that opened the string is
            // undoubled: 'it''s' gives it's, and "say ""hi""" gives say "hi".
            const QChar quote = text_[t.pos];
            QString s = text_.mid(t.pos + 1, t.len - 2).toString();
            s.replace(QString(2, quote), QString(quote));
            return s;
        }
        default: {
            // Dates become serial numbers, or a time alone a fraction of a day. An unreadable date
            // is a syntax error at the literal.
            const auto serial = dateLiteral(text_.mid(t.pos + 1, t.len - 2));
            if (!serial) fail(syntaxNumber_, QT_TRANSLATE_NOOP("db", "Syntax error in date"), t);
            return *serial;
        }
        }
    }

    // Whole numbers that fit 64 bits stay whole; everything else is read as a double, correctly
    // rounded and whatever the locale.
    QVariant number(const Token& t) const {
        // Number tokens hold only ASCII digits, '.', 'e' and signs, so copying each UTF-16 unit as
        // a char keeps the text.
        char buf[64];
        if (t.len >= int(sizeof buf))
            fail(syntaxNumber_, QT_TRANSLATE_NOOP("db", "Number too long"), t);
        bool whole = true;
        for (int i = 0; i < t.len; ++i) {
            const char c = char(text_[t.pos + i].unicode());
            whole = whole && isDigit(QChar(c));
            buf[i] = c;
        }
        const char* end = buf + t.len;
        if (whole) {
            qint64 v = 0;
            // An all-digit text too large for 64 bits, such as 99999999999999999999, fails here
            // and is read below as the double 1e20.
            if (std::from_chars(buf, end, v).ec == std::errc()) return QVariant::fromValue(v);
        }
        double d = 0;
        const auto r = std::from_chars(buf, end, d);
        // The whole token must be consumed; a text from_chars cannot read is refused as an invalid
        // number.
        if (r.ec != std::errc() || r.ptr != end)
            fail(syntaxNumber_, QT_TRANSLATE_NOOP("db", "Invalid number"), t);
        return d;
    }

    QStringView text_;
    int syntaxNumber_;
    bool criteria_;
    std::vector<Token> toks_;
    int literals_ = 0;
    // Index into toks_ of the next token to read.
    std::size_t at_ = 0;
    int nesting_ = 0;
    int selectNest_ = 0;      // the deepest expression of the select being read
    int innerSelectNest_ = 0; // that of the subquery read last
};

// ---------------------------------------------------------------------------------- emitter

// The literal a parameter takes its value from, negated or not.
struct ParamSource {
    int literal;
    bool minus;
};

// The SQL of every text that differs from another only in its literals: the translation without
// its parameters, and for each parameter its literal.
struct Shape {
    Translation translation;
    std::vector<ParamSource> sources;
};

class Emitter {
public:
    // One Emitter writes one translation. out_ gets the SQL while params_ and sources_ get one
    // entry per '?', in the order the marks are written.
    explicit Emitter(const Parser& p) : p_(p) { out_.reserve(256); }

    Translation query(int select) {
        const Select& s = sel(select);
        // Only a single-table select without UNION, join, DISTINCT, GROUP BY, HAVING or aggregates
        // gets a base table. DISTINCTROW and TOP do not prevent it. For such a query emitCore
        // prepends the table's _rowid_ so a row can be traced back to its table.
        if (s.next < 0 && s.tables == 1 && !s.joined && !s.distinct && s.groupBy.empty() &&
            s.having < 0 && !hasAggregate(s)) {
            // With exactly one table there is exactly one Table part; the loop only looks for it
            // among any parentheses.
            for (const FromPart& f : s.from) {
                if (f.kind != FromPart::Kind::Table) continue;
                base_ = f;
                baseTable_ = f.schema.isEmpty() ? f.table.toString()
                                                : f.schema.toString() + u'.' + f.table.toString();
            }
        }
        emitSelect(select, true);
        return {out_, params_, baseTable_, baseRef_, columnsEnd_};
    }

    Translation criteria(int e) {
        // A criterion has no base table and no select list, so baseTable and baseRef stay empty
        // and columnsEnd is -1.
        put(e, 0);
        return {out_, params_, {}, {}, -1};
    }

    // The shape of what was emitted, where every literal went into parameters and nowhere else.
    std::optional<Shape> shape(const Translation& t) const {
        // No shape is kept when between() ordered bounds by their values, or when some literal was
        // not written as a parameter. TOP 5, ORDER BY 2 and IN lists of more than 500 whole
        // numbers put their value straight into the SQL, so such texts are cached only as written.
        if (byValue_) return std::nullopt;
        std::vector<bool> used(std::size_t(p_.literals()), false);
        for (const ParamSource& source : sources_) {
            if (source.literal < 0) return std::nullopt;
            used[std::size_t(source.literal)] = true;
        }
        if (std::find(used.begin(), used.end(), false) != used.end()) return std::nullopt;
        Shape shape{t, sources_};
        // The stored shape keeps the SQL without values; each later text supplies its own through
        // sources.
        shape.translation.params.clear();
        return shape;
    }

private:
    const Node& node(int n) const { return p_.nodes[std::size_t(n)]; }
    const Select& sel(int s) const { return p_.selects[std::size_t(s)]; }
    int kid(const Node& n, int i) const { return p_.kids[std::size_t(n.first + i)]; }

    void ident(QStringView name) { appendQuoted(out_, name); }
    void param(const Node& n) {
        out_ += u'?';
        params_.append(n.value);
        sources_.push_back({n.literal, n.minus});
    }

    bool hasAggregate(const Select& s) const {
        for (const SelectItem& item : s.items)
            if (item.expr >= 0 && containsAggregate(item.expr)) return true;
        for (const OrderItem& item : s.orderBy)
            if (item.expr >= 0 && containsAggregate(item.expr)) return true;
        return false;
    }
    // Looks through an expression's operands and kids but not into subqueries, so Max inside a
    // subquery does not count as an aggregate of this select.
    bool containsAggregate(int e) const {
        const Node& n = node(e);
        if (n.kind == K::CountStar || (n.kind == K::Func && n.func->aggregate)) return true;
        for (int child : {n.a, n.b, n.c})
            if (child >= 0 && containsAggregate(child)) return true;
        for (int i = 0; i < n.count; ++i)
            if (containsAggregate(kid(n, i))) return true;
        return false;
    }

    // ------------------------------------------------------------------ statements

    void emitSelect(int head, bool top) {
        for (int s = head; s >= 0; s = sel(s).next) {
            emitCore(s, top && s == head);
            // ORDER BY, an added group ordering and LIMIT are written once, after the last UNION
            // part.
            if (sel(s).next >= 0) out_ += sel(s).nextAll ? u" UNION ALL " : u" UNION ";
        }
        const Select& h = sel(head);
        // When _rowid_ is prepended, every column position shifts by one: ORDER BY 2 becomes ORDER
        // BY 3.
        const bool rowid = top && !baseTable_.isEmpty();
        if (!h.orderBy.empty()) {
            out_ += u" ORDER BY ";
            bool first = true;
            for (const OrderItem& item : h.orderBy) {
                if (!first) out_ += u", ";
                first = false;
                if (item.position > 0)
                    out_ += QString::number(item.position + (rowid ? 1 : 0));
                else
                    sortKey(item.expr);
                if (item.desc) out_ += u" DESC";
            }
        } else if (top && h.next < 0 && !h.groupBy.empty()) {
            // Groups come sorted in the dialect, and callers rely on that.
            out_ += u" ORDER BY ";
            for (std::size_t i = 0; i < h.groupBy.size(); ++i) {
                if (i) out_ += u", ";
                sortKey(h.groupBy[i]);
            }
        }
        // TOP of the head becomes LIMIT for the whole statement.
        if (h.top >= 0) out_ += QStringLiteral(" LIMIT %1").arg(h.top);
    }

    // Columns sort by their own collation (which an index can serve); computed texts by the
    // dialect's.
    void sortKey(int e) {
        // COLLATE binds tighter than any operator, so a computed text is put with need 10. A + B
        // is sorted as (A + B) COLLATE VNOCASE, not A + B COLLATE VNOCASE.
        if (isCol(node(e)) || isNonText(node(e))) {
            put(e, 0);
        } else {
            put(e, 10);
            out_ += u" COLLATE VNOCASE";
        }
    }

    void emitCore(int index, bool top) {
        const Select& s = sel(index);
        out_ += u"SELECT ";
        // DISTINCTROW becomes DISTINCT only over a join; over one table there is nothing to drop.
        if (s.distinct || (s.distinctRow && s.joined)) out_ += u"DISTINCT ";
        if (top && !baseTable_.isEmpty()) {
            const qsizetype start = out_.size();
            // The row is referred to through the alias when there is one, because SQLite then no
            // longer knows the table by its own name. baseRef_ keeps the reference as written,
            // quotes included.
            if (!base_.alias.isEmpty()) {
                ident(base_.alias);
            } else {
                if (!base_.schema.isEmpty()) {
                    ident(base_.schema);
                    out_ += u'.';
                }
                ident(base_.table);
            }
            baseRef_ = out_.mid(start);
            out_ += u"._rowid_ AS \"_rowid_\", ";
        }
        // Counts computed columns without a name: the first becomes Expr1000, the next Expr1001.
        int unnamed = 0;
        for (std::size_t i = 0; i < s.items.size(); ++i) {
            const SelectItem& item = s.items[i];
            if (i) out_ += u", ";
            if (item.expr < 0) {
                if (!item.qual.isEmpty()) {
                    ident(item.qual);
                    out_ += u'.';
                }
                out_ += u'*';
                continue;
            }
            put(item.expr, 0);
            const Node& n = node(item.expr);
            if (!item.alias.isEmpty()) {
                out_ += u" AS ";
                ident(item.alias);
            } else if (!top) {
                // Names matter only for the outer result, so inner selects leave unnamed
                // expressions as they are.
                continue;
            } else if (!isCol(n)) {
                // Unnamed computed columns are named as the dialect names them.
                out_ += u" AS ";
                ident(QStringLiteral("Expr%1").arg(1000 + unnamed++));
            } else if (!n.qual.isEmpty() && nameRepeats(s, n.name)) {
                // Two columns of one name are told apart by their table: "Article.Cle".
                out_ += u" AS ";
                ident(n.qual.toString() + u'.' + n.name.toString());
            }
        }
        // columnsEnd_ is the position in out_ just after the select list, before " FROM ".
        if (top && !baseTable_.isEmpty()) columnsEnd_ = out_.size();
        out_ += u" FROM ";
        for (const FromPart& f : s.from) {
            switch (f.kind) {
            case FromPart::Kind::Table:
                if (!f.schema.isEmpty()) {
                    ident(f.schema);
                    out_ += u'.';
                }
                ident(f.table);
                if (!f.alias.isEmpty()) {
                    out_ += u" AS ";
                    ident(f.alias);
                }
                break;
            case FromPart::Kind::Comma:
                out_ += u", ";
                break;
            case FromPart::Kind::Join:
                out_ += f.join == JoinKind::Inner  ? u" INNER JOIN "
                        : f.join == JoinKind::Left ? u" LEFT JOIN "
                                                   : u" RIGHT JOIN ";
                break;
            case FromPart::Kind::On:
                out_ += u" ON ";
                put(f.expr, 0);
                break;
            case FromPart::Kind::Open:
                out_ += u'(';
                break;
            case FromPart::Kind::Close:
                out_ += u')';
                break;
            }
        }
        if (s.where >= 0) {
            out_ += u" WHERE ";
            put(s.where, 0);
        }
        if (!s.groupBy.empty()) {
            out_ += u" GROUP BY ";
            for (std::size_t i = 0; i < s.groupBy.size(); ++i) {
                if (i) out_ += u", ";
                put(s.groupBy[i], 0);
            }
        }
        if (s.having >= 0) {
            out_ += u" HAVING ";
            put(s.having, 0);
        }
    }

    bool nameRepeats(const Select& s, QStringView name) const {
        // Counts plain column items by name only, regardless of table and case: T.Code and U.code
        // count as two.
        int count = 0;
        for (const SelectItem& item : s.items)
            if (item.expr >= 0 && isCol(node(item.expr)) &&
                node(item.expr).name.compare(name, Qt::CaseInsensitive) == 0)
                ++count;
        return count > 1;
    }

    // ------------------------------------------------------------------ expressions

    void put(int e, int need) {
        const Node& n = node(e);
        // "(A OR B) AND C": the Or node has strength 1, below the 3 an AND term needs, so it gets
        // parentheses.
        const bool paren = strength(n) < need;
        if (paren) out_ += u'(';
        emitBare(n);
        if (paren) out_ += u')';
    }

    // A comparison operand; texts compare in the dialect's order.
    void operand(int e, int need, bool collate) {
        if (!collate) return put(e, need);
        // need 10 brackets anything but a single value, so COLLATE applies to the whole operand.
        put(e, 10);
        out_ += u" COLLATE VNOCASE";
    }

    void args(const Node& n, int from = 0) {
        // Commas separate arguments, so none needs parentheses.
        for (int i = from; i < n.count; ++i) {
            if (i > from) out_ += u", ";
            put(kid(n, i), 0);
        }
    }

    void emitBare(const Node& n) {
        switch (n.kind) {
        case K::Column:
            if (!n.qual.isEmpty()) {
                ident(n.qual);
                out_ += u'.';
            }
            ident(n.name);
            return;
        case K::Number:
        case K::String:
        case K::Date:
            param(n);
            return;
        case K::Bool:
            // Written as -1 or 0 in the SQL, not as a parameter.
            out_ += QString::number(n.value.toLongLong());
            return;
        case K::Null:
            out_ += u"NULL";
            return;
        case K::Neg: {
            out_ += u'-';
            const qsizetype at = out_.size();
            // Put with need 10: -(A + B) keeps its parentheses.
            put(n.a, 10);
            // Two minus signs in a row would begin a comment ("-True" is "- -1").
            if (out_.size() > at && out_[at] == u'-') out_.insert(at, u' ');
            return;
        }
        case K::Not:
            out_ += u"NOT ";
            // Put with need 3: NOT A = B stays bare, while NOT (A OR B) keeps its parentheses.
            put(n.a, 3);
            return;
        case K::Arith:
            return arith(n);
        case K::Concat:
            out_ += u"vcat(";
            args(n);
            out_ += u')';
            return;
        case K::And:
            return andChain(n);
        case K::Or:
            return orChain(n);
        case K::Compare:
            return compare(n);
        case K::Between:
            return between(n);
        case K::In:
            return inList(n);
        case K::InSelect:
            // The tested value is collated unless it is a column, which brings its own collation.
            operand(n.a, 5, !isCol(node(n.a)));
            out_ += n.negated ? u" NOT IN (" : u" IN (";
            emitSelect(n.select, false);
            out_ += u')';
            return;
        case K::Like:
            // vlike returns -1 or 0, and NOT of -1 is 0 in SQLite, so the negated form gives 0 or
            // 1.
            out_ += n.negated ? u"NOT vlike(" : u"vlike(";
            put(n.a, 0);
            out_ += u", ";
            put(n.b, 0);
            out_ += u')';
            return;
        case K::IsNull:
            // Put with need 5, so a comparison is parenthesised before IS NULL is applied to it.
            put(n.a, 5);
            out_ += n.negated ? u" IS NOT NULL" : u" IS NULL";
            return;
        case K::Func:
            return call(n);
        case K::CountStar:
            out_ += u"count(*)";
            return;
        case K::Subquery:
            out_ += u'(';
            emitSelect(n.select, false);
            out_ += u')';
            return;
        case K::Exists:
            out_ += u"EXISTS (";
            emitSelect(n.select, false);
            out_ += u')';
            return;
        }
    }

    void arith(const Node& n) {
        const char* fn = n.op == '\\'  ? "vidiv("
                         : n.op == 'm' ? "vmod("
                         : n.op == '^' ? "vpow("
                                       : nullptr;
        if (fn) {
            out_ += QLatin1StringView(fn);
            put(n.a, 0);
            out_ += u", ";
            put(n.b, 0);
            out_ += u')';
            return;
        }
        const int s = strength(n);
        // Example: 7 / 2 becomes CAST(? AS REAL) / ?, which gives 3.5 where SQLite's integer
        // division would give 3.
        if (n.op == '/') {
            // "/" divides as floating point even between whole numbers.
            out_ += u"CAST(";
            put(n.a, 0);
            out_ += u" AS REAL) / ";
        } else {
            put(n.a, s);
            out_ += n.op == '+' ? u" + " : n.op == '-' ? u" - " : u" * ";
        }
        // The right operand needs one more than the operator, so A - (B - C) keeps its parentheses
        // while A - B - C is written bare.
        put(n.b, s + 1);
    }

    void compare(const Node& n) {
        // Indexed by Cmp, in the same order as its enumerators.
        static const char16_t* const ops[] = {u" = ", u" <> ", u" < ", u" > ", u" <= ", u" >= "};
        const Node& a = node(n.a);
        const Node& b = node(n.b);
        // A text literal brings the dialect's order; so does a comparison of two computed
        // values, which have no collation of their own.
        const bool collateA = isStr(a);
        // An explicit COLLATE on either side decides the comparison in SQLite. Name = "abc"
        // becomes "Name" = ? COLLATE VNOCASE. A column against a column keeps the columns' own
        // collation. Len(A) = B & C collates its right side, the two sides being computed values.
        const bool collateB =
            isStr(b) || (!collateA && !isCol(a) && !isCol(b) && !isNonText(a) && !isNonText(b));
        const int s = strength(n);
        // The right side needs one more than the operator, so A = (B = C) keeps its parentheses.
        operand(n.a, s, collateA);
        out_ += ops[n.op];
        operand(n.b, s + 1, collateB);
    }

    // The bounds may come in either order: the range lies between the smaller and the larger.
    void between(const Node& n) {
        // Example: A Between 10 And 1. Both bounds are numbers and 10 > 1, so they swap and the
        // SQL reads BETWEEN ? AND ? with parameters 1 then 10. Because the order depends on the
        // values, byValue_ stops this SQL from being reused for other values.
        int lo = n.b, hi = n.c;
        const Node& l = node(lo);
        const Node& h = node(hi);
        bool known = false;
        if (isNonText(l) && isNonText(h) && l.kind != K::Null && h.kind != K::Null) {
            known = true;
            byValue_ = true;
            if (l.value.toDouble() > h.value.toDouble()) std::swap(lo, hi);
        } else if (isStr(l) && isStr(h)) {
            known = true;
            byValue_ = true;
            if (basic::compareText(l.value.toString().toUtf8(), h.value.toString().toUtf8()) > 0)
                std::swap(lo, hi);
        }
        operand(n.a, 5, !isCol(node(n.a)));
        out_ += n.negated ? u" NOT BETWEEN " : u" BETWEEN ";
        if (known) {
            operand(lo, 5, isStr(node(lo)));
            out_ += u" AND ";
            operand(hi, 5, isStr(node(hi)));
            return;
        }
        // With bounds not known in advance, SQLite orders them at run time: BETWEEN min(lo, hi)
        // AND max(lo, hi). fn[1] tells "min(" from "max(" to put AND between the two.
        for (const char16_t* fn : {u"min(", u"max("}) {
            out_ += fn;
            operand(lo, 0, isStr(node(lo)));
            out_ += u", ";
            operand(hi, 0, isStr(node(hi)));
            out_ += u')';
            if (fn[1] == u'i') out_ += u" AND ";
        }
    }

    void inList(const Node& n) {
        const int tested = kid(n, 0);
        bool texts = false;
        for (int i = 1; i < n.count; ++i)
            texts = texts || isStr(node(kid(n, i)));
        // The tested value is collated when any item is a text literal or when it is itself
        // computed.
        operand(tested, 5, texts || !isCol(node(tested)));
        out_ += n.negated ? u" NOT IN (" : u" IN (";
        const bool inlineWhole = n.count - 1 > MaxLiftedListItems;
        for (int i = 1; i < n.count; ++i) {
            if (i > 1) out_ += u", ";
            listItem(kid(n, i), inlineWhole);
        }
        out_ += u')';
    }

    void listItem(int e, bool inlineWhole) {
        // Only whole-number literals are written inline; other items stay parameters even in a
        // long list.
        const Node& v = node(e);
        if (inlineWhole && v.kind == K::Number && v.value.typeId() == QMetaType::LongLong)
            out_ += QString::number(v.value.toLongLong());
        else
            put(e, 0);
    }

    // Up to 32 items are written flat. A longer chain is split into halves, each in parentheses,
    // until every piece is short. 100 terms become halves of 50, then four flat groups of 25.
    void chain(const std::vector<int>& items, std::size_t lo, std::size_t hi, const char16_t* op,
               int need) {
        if (hi - lo <= std::size_t(ChainGroup)) {
            for (std::size_t i = lo; i < hi; ++i) {
                if (i > lo) out_ += op;
                chainItem(items[i], need);
            }
            return;
        }
        // Balanced halves keep the tree shallow whatever the length of the chain.
        const std::size_t mid = lo + (hi - lo) / 2;
        out_ += u'(';
        chain(items, lo, mid, op, need);
        out_ += u')';
        out_ += op;
        out_ += u'(';
        chain(items, mid, hi, op, need);
        out_ += u')';
    }

    // An item of a chain: a node, or (negative) one of the IN groups of orChain.
    void chainItem(int item, int need) {
        // A negative item -g-1 stands for groups_[g].
        if (item >= 0) return put(item, need);
        const Group& g = groups_[std::size_t(-item - 1)];
        bool texts = false;
        for (int v : g.values)
            texts = texts || isStr(node(v));
        // IN binds at strength 4, so it gets parentheses only where the place needs more.
        const bool paren = need > 4;
        if (paren) out_ += u'(';
        operand(g.column, 5, texts);
        out_ += u" IN (";
        const bool inlineWhole = int(g.values.size()) > MaxLiftedListItems;
        for (std::size_t i = 0; i < g.values.size(); ++i) {
            if (i) out_ += u", ";
            listItem(g.values[i], inlineWhole);
        }
        out_ += u')';
        if (paren) out_ += u')';
    }

    void andChain(const Node& n) {
        std::vector<int> items(std::size_t(n.count));
        for (int i = 0; i < n.count; ++i)
            items[std::size_t(i)] = kid(n, i);
        // need 3: an OR term inside an AND gets parentheses, and a NOT term does not.
        chain(items, 0, items.size(), u" AND ", 3);
    }

    // The equality comparisons of one column with literals in one OR chain, gathered to be written
    // as one IN.
    struct Group {
        int column;
        std::vector<int> values;
        int term; // the first comparison, written as it stands when the group stays alone
    };

    // "(Cle = 1 or Cle = 5 or ...)": the comparisons of one column with literals become one IN.
    void orChain(const Node& n) {
        // A = 1 Or B = 2 Or A = 5 becomes "A" IN (?, ?) OR "B" = ?, with parameters 1, 5, 2.
        // Parameters then no longer follow the order of the text, which is why sources_ records
        // each parameter's literal.
        const std::size_t firstGroup = groups_.size();
        std::vector<int> items;
        items.reserve(std::size_t(n.count));
        for (int i = 0; i < n.count; ++i) {
            const int term = kid(n, i);
            const Node& t = node(term);
            int column = -1, value = -1;
            // A literal may stand on either side: 5 = A joins A's group.
            if (t.kind == K::Compare && Cmp(t.op) == Cmp::Eq) {
                if (isCol(node(t.a)) && isLiteral(node(t.b)))
                    column = t.a, value = t.b;
                else if (isLiteral(node(t.a)) && isCol(node(t.b)))
                    column = t.b, value = t.a;
            }
            if (column < 0) {
                items.push_back(term);
                continue;
            }
            // groups_ is shared with other OR chains written by this emitter, so only groups from
            // firstGroup on belong to this chain.
            std::size_t g = firstGroup;
            for (; g < groups_.size(); ++g)
                if (sameColumn(node(groups_[g].column), node(column))) break;
            if (g == groups_.size()) {
                groups_.push_back({column, {}, term});
                items.push_back(-int(g) - 1);
            }
            groups_[g].values.push_back(value);
        }
        for (int& item : items) {
            if (item >= 0) continue;
            const Group& g = groups_[std::size_t(-item - 1)];
            // A group with one value is written as its original comparison, with compare()'s
            // collation rules.
            if (g.values.size() == 1) item = g.term;
        }
        chain(items, 0, items.size(), u" OR ", 2);
    }

    static bool sameColumn(const Node& a, const Node& b) {
        // The qualifier counts too: T.A and A form separate groups.
        return a.name.compare(b.name, Qt::CaseInsensitive) == 0 &&
               a.qual.compare(b.qual, Qt::CaseInsensitive) == 0;
    }

    void call(const Node& n) {
        switch (n.func->special) {
        case Special::IIf:
            out_ += u"CASE WHEN ";
            put(kid(n, 0), 0);
            out_ += u" THEN ";
            put(kid(n, 1), 0);
            out_ += u" ELSE ";
            put(kid(n, 2), 0);
            out_ += u" END";
            return;
        case Special::Nz:
            out_ += u"coalesce(";
            args(n);
            // Nz with one argument gives the empty text for Null: coalesce(x, '').
            if (n.count == 1) out_ += u", ''";
            out_ += u')';
            return;
        case Special::IsNull:
            out_ += u"CASE WHEN ";
            put(kid(n, 0), 5);
            // IsNull answers the dialect's True and False, -1 and 0.
            out_ += u" IS NULL THEN -1 ELSE 0 END";
            return;
        case Special::None:
            break;
        }
        out_ += QLatin1StringView(n.func->sql);
        out_ += u'(';
        args(n);
        out_ += u')';
    }

    const Parser& p_;
    QString out_;
    QVariantList params_;
    std::vector<ParamSource> sources_; // by parameter
    bool byValue_ = false;             // the SQL depends on a literal's value
    // The base table as named in FROM, with its schema as schema.table; empty when the query has
    // no single base table.
    QString baseTable_;
    // How the select list refers to the base table's rows, quoted as written before "._rowid_".
    QString baseRef_;
    qsizetype columnsEnd_ = -1;
    // The Table part of the base table; read only when baseTable_ is not empty.
    FromPart base_{FromPart::Kind::Table};
    std::vector<Group> groups_;
};

// The same list and look-up queries run again and again, most of them with other values: a text
// seen before is taken as it was translated, and one that differs only in its literals takes the
// SQL of the first and its own values.
class TranslationCache {
public:
    explicit TranslationCache(bool criteria) : criteria_(criteria) {}

    // The cache is locked only around lookups and inserts, so several threads may parse at once,
    // and two of them may translate the same text; the later insert replaces the earlier. A parse
    // error propagates from here and nothing is cached for that text.
    Translation get(const QString& text) {
        {
            QMutexLocker lock(&mutex_);
            // The copy is made while the lock is held, since another thread's insert may evict and
            // delete the cached object once the lock is released.
            if (const Translation* t = texts_.object(text)) return *t;
        }
        Parser parser(text, criteria_);
        const QString key = parser.shape();
        std::optional<Shape> known;
        {
            QMutexLocker lock(&mutex_);
            if (const Shape* s = shapes_.object(key)) known = *s;
        }
        Translation t;
        // A known shape means the same tokens with only the literal values differing, so the
        // stored SQL applies unchanged. This text is tokenized but not parsed again.
        if (known) {
            t = known->translation;
            const QVariantList values = parser.literalValues();
            for (const ParamSource& source : known->sources) {
                // The literals sit in the same positions as in the text that made the shape, so
                // its literal indexes apply. A value with minus set is negated, as a leading sign
                // was folded into it.
                const QVariant& value = values[source.literal];
                t.params.append(source.minus ? negated(value) : value);
            }
        } else {
            Emitter emitter(parser);
            t = criteria_ ? emitter.criteria(parser.parseCriteria())
                          : emitter.query(parser.parseStatement());
            if (auto shape = emitter.shape(t)) {
                QMutexLocker lock(&mutex_);
                shapes_.insert(key, new Shape(std::move(*shape)));
            }
        }
        QMutexLocker lock(&mutex_);
        // Every text is cached as written, including one whose shape could not be kept.
        texts_.insert(text, new Translation(t));
        return t;
    }

private:
    const bool criteria_;
    QMutex mutex_;
    // Capacity 512 for each cache. Entries are inserted at the default cost of 1, so each cache
    // holds up to 512 texts and drops the least recently used beyond that.
    QCache<QString, Translation> texts_{512};
    QCache<QString, Shape> shapes_{512};
};

} // namespace

Translation translateQuery(const QString& text) {
    // A query and a criterion translate the same text differently, so each entry point keeps its
    // own cache. The static is created once, on first use.
    static TranslationCache cache(false);
    return cache.get(text);
}

Translation translateCriteria(const QString& criteria) {
    static TranslationCache cache(true);
    return cache.get(criteria);
}

QString quoteText(const QString& value) {
    // Quotes a value for the dialect's text, in the form the tokenizer reads back as a string
    // literal: a"b gives "a""b".
    QString out;
    appendQuoted(out, value);
    return out;
}

QString likeLiteral(const QString& value) {
    // Each of * ? # [ is written as a one-character bracket class: "50*" becomes "50[*]". Other
    // characters are copied as they are.
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        if (c == u'*' || c == u'?' || c == u'#' || c == u'[')
            out += QLatin1Char('[') + c + QLatin1Char(']');
        else
            out += c;
    }
    return out;
}

QString beginsWith(const QString& field, const QString& text) {
    // Builds dialect criterion text: beginsWith("Name", "ab") gives (Name like "ab*") with the
    // range conditions Name >= "ab" and Name < after, the bound from textAfterPrefix, when it
    // yields one. field is inserted as given, so the caller supplies it in the dialect's form.
    QString condition =
        u'(' + field + QStringLiteral(" like ") + quoteText(likeLiteral(text) + QLatin1Char('*'));
    if (const std::optional<QString> after = basic::textAfterPrefix(text))
        condition += QStringLiteral(" and ") + field + QStringLiteral(" >= ") + quoteText(text) +
                     QStringLiteral(" and ") + field + QStringLiteral(" < ") + quoteText(*after);
    return condition + u')';
}

QString quoteIdentifier(const QString& name) {
    // Produces "..." with doubled quotes, which SQLite reads as an identifier. In the dialect's
    // own text the tokenizer would read the same form as a text literal, so names written there
    // use [brackets].
    QString out;
    appendQuoted(out, name);
    return out;
}

} // namespace db
