// Every text colour against what it is drawn on, at 4.5:1 or more. The pairs are
// read from the sources: each QML text element's colour and the colour of the
// nearest rectangle it lies on (the element it sits in, or a rectangle filling its
// parent before it), every literal of a conditional colour; and the palette's
// derived pairs for each demo chain's configured colours.
#include "AppConfig.h"
#include "DemoChains.h"
#include "views/components/SkinPalette.h"

#include <QColor>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QtTest>

namespace {

double channel(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double luminance(const QColor &c)
{
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
// c over back, as the renderer blends a colour with alpha.
QColor over(const QColor &c, const QColor &back)
{
    const double a = c.alphaF();
    return QColor::fromRgbF(float(c.redF() * a + back.redF() * (1 - a)), float(c.greenF() * a + back.greenF() * (1 - a)),
                            float(c.blueF() * a + back.blueF() * (1 - a)));
}
// "#RRGGBB" or "#AARRGGBB" (QML's order).
QColor qmlColor(const QString &hex)
{
    return QColor(hex);
}

// One element of a QML file: its type, its own properties' source and its children.
struct Element
{
    QString type;
    QString body; // the text of its own properties (children's text left out)
    Element *parent = nullptr;
    std::vector<std::unique_ptr<Element>> children;
};

// A brace-nesting reader that is enough for the app's QML: "Type {" opens an element,
// "}" closes it; a property block ("font {", "anchors {") counts as an element too.
std::unique_ptr<Element> parseQml(const QString &src)
{
    auto root = std::make_unique<Element>();
    Element *cur = root.get();
    // "Type {", "id: Type {" (a property holding an element), "component Name: Type {",
    // "Behavior on x {", "font {"; a block after a bare colon or a call is script.
    static const QRegularExpression opener(QStringLiteral(
        "^(?:[\\w.]+\\s*:\\s*)?((?:component\\s+\\w+\\s*:\\s*)?[A-Za-z_][\\w.]*)(?:\\s+on\\s+[\\w.]+)?\\s*\\{$"));
    QString pending;
    bool inString = false;
    QChar quote;
    for (qsizetype i = 0; i < src.size(); ++i) {
        const QChar ch = src.at(i);
        if (inString) {
            pending += ch;
            if (ch == QLatin1Char('\\') && i + 1 < src.size())
                pending += src.at(++i);
            else if (ch == quote)
                inString = false;
            continue;
        }
        if (ch == QLatin1Char('"') || ch == QLatin1Char('\'')) {
            inString = true;
            quote = ch;
            pending += ch;
            continue;
        }
        if (ch == QLatin1Char('/') && i + 1 < src.size() && src.at(i + 1) == QLatin1Char('/')) {
            while (i < src.size() && src.at(i) != QLatin1Char('\n'))
                ++i;
            pending += QLatin1Char('\n');
            continue;
        }
        if (ch == QLatin1Char('{')) {
            // The element's type is the last word before the brace, on its own
            // statement (not "on: {" script blocks, which stay in the body).
            const qsizetype cut = std::max({pending.lastIndexOf(QLatin1Char(';')), pending.lastIndexOf(QLatin1Char('\n')),
                                            pending.lastIndexOf(QLatin1Char('{'))});
            const QString statement = pending.mid(cut + 1).trimmed() + QLatin1Char('{');
            const auto m = opener.match(statement);
            if (m.hasMatch()) {
                cur->body += pending.left(cut + 1);
                auto child = std::make_unique<Element>();
                child->type = m.captured(1);
                child->parent = cur;
                Element *raw = child.get();
                cur->children.push_back(std::move(child));
                cur = raw;
                pending.clear();
                continue;
            }
            // A script block: keep it in the body, braces balanced.
            int depth = 1;
            pending += ch;
            while (++i < src.size() && depth > 0) {
                pending += src.at(i);
                if (src.at(i) == QLatin1Char('{'))
                    ++depth;
                else if (src.at(i) == QLatin1Char('}'))
                    --depth;
            }
            --i;
            continue;
        }
        if (ch == QLatin1Char('}')) {
            cur->body += pending;
            pending.clear();
            if (cur->parent)
                cur = cur->parent;
            continue;
        }
        pending += ch;
    }
    root->body += pending;
    return root;
}

// The expression of a property of the element's own body ("color", "border.color").
QString expression(const Element &e, const QString &property)
{
    const QRegularExpression re(QStringLiteral("(?:^|[;\\s{])") + QRegularExpression::escape(property)
                                + QStringLiteral("\\s*:\\s*([^;\\n]*)"));
    const auto m = re.match(e.body);
    return m.hasMatch() ? m.captured(1) : QString();
}

// Its literal colours, in order. The pressed branch of "x.pressed ? a : b" lasts
// a moment under the finger and is left out.
QStringList literals(QString expr)
{
    static const QRegularExpression pressed(QStringLiteral("^\\s*[\\w.]*pressed\\s*\\?[^:]*:"));
    expr.remove(pressed);
    QStringList out;
    static const QRegularExpression hex(QStringLiteral("\"(#[0-9A-Fa-f]{6}(?:[0-9A-Fa-f]{2})?)\""));
    for (auto h = hex.globalMatch(expr); h.hasNext();)
        out << h.next().captured(1).toUpper();
    return out;
}

QStringList colours(const Element &e, const QString &property)
{
    return literals(expression(e, property));
}

// The condition that picks a colour ("group.highlight ? a : b"), or none.
QString condition(const QString &expr)
{
    static const QRegularExpression cond(QStringLiteral("([A-Za-z_][\\w.]*)\\s*\\?"));
    QString e = expr;
    static const QRegularExpression pressed(QStringLiteral("^\\s*[\\w.]*pressed\\s*\\?[^:]*:"));
    e.remove(pressed);
    const auto m = cond.match(e);
    return m.hasMatch() ? m.captured(1) : QString();
}

bool fillsParent(const Element &e)
{
    // Filling its parent, or a sibling that does.
    return e.body.contains(QLatin1String("anchors.fill:"));
}

bool isTextType(const QString &type, const QSet<QString> &textComponents)
{
    static const QSet<QString> kinds{"Text", "Label", "TextField", "TextInput", "TextArea", "TextEdit"};
    return kinds.contains(type) || textComponents.contains(type);
}

// The colours under e: the nearest rectangle before it at any level up, or its
// ancestors' own colour; an alpha colour is blended with what lies under it.
QStringList backgroundsOf(const Element &e)
{
    for (const Element *child = &e, *p = e.parent; p; child = p, p = p->parent) {
        // A text inside a picture lies on the picture, not on what is under it.
        if (p->type == QLatin1String("Image"))
            return {};
        QStringList found;
        for (const auto &sibling : p->children) {
            if (sibling.get() == child)
                break;
            if (sibling->type == QLatin1String("Rectangle") && fillsParent(*sibling)) {
                const QStringList c = colours(*sibling, QStringLiteral("color"));
                if (!c.isEmpty() && !sibling->body.contains(QLatin1String("gradient")))
                    found = c;
            }
        }
        if (found.isEmpty() && p->type == QLatin1String("Rectangle") && !p->body.contains(QLatin1String("gradient")))
            found = colours(*p, QStringLiteral("color"));
        if (!found.isEmpty()) {
            QStringList out;
            for (const QString &f : found) {
                QColor c = qmlColor(f);
                if (c.alpha() < 255) {
                    const QStringList under = backgroundsOf(*p);
                    for (const QString &u : under.isEmpty() ? QStringList{QStringLiteral("#F2F2F2")} : under)
                        out << over(c, qmlColor(u)).name().toUpper();
                } else {
                    out << f;
                }
            }
            return out;
        }
    }
    return {};
}

// The condition of the colour of the rectangle a text lies on (as backgroundsOf finds it).
QString backgroundCondition(const Element &e)
{
    for (const Element *child = &e, *p = e.parent; p; child = p, p = p->parent) {
        QString found;
        for (const auto &sibling : p->children) {
            if (sibling.get() == child)
                break;
            if (sibling->type == QLatin1String("Rectangle") && fillsParent(*sibling)
                && !colours(*sibling, QStringLiteral("color")).isEmpty())
                found = condition(expression(*sibling, QStringLiteral("color")));
        }
        if (!found.isEmpty())
            return found;
        if (p->type == QLatin1String("Rectangle") && !colours(*p, QStringLiteral("color")).isEmpty())
            return condition(expression(*p, QStringLiteral("color")));
    }
    return {};
}

struct Pair
{
    QString where;
    QColor text;
    QColor back;
};

void collect(const Element &e, const QString &file, const QSet<QString> &textComponents,
             const QHash<QString, QStringList> &componentColours, QList<Pair> &out)
{
    QString type = e.type;
    if (type.startsWith(QLatin1String("component")))
        type = type.section(QLatin1Char(':'), 1).trimmed();
    if (isTextType(type, textComponents) || isTextType(e.type.section(QLatin1Char(':'), 1).trimmed(), textComponents)) {
        QStringList texts = colours(e, QStringLiteral("color"));
        if (texts.isEmpty())
            texts = componentColours.value(type);
        QStringList backs = backgroundsOf(e);
        // An input draws its own background.
        const bool input = type == QLatin1String("TextField") || type == QLatin1String("TextArea");
        for (const auto &c : e.children)
            if (input && c->type == QLatin1String("Rectangle") && !colours(*c, QStringLiteral("color")).isEmpty())
                backs = colours(*c, QStringLiteral("color"));
        // An input's hint, in the controls' own grey when none is given.
        if (input) {
            QStringList hints = colours(e, QStringLiteral("placeholderTextColor"));
            if (hints.isEmpty())
                hints = {QStringLiteral("#88353637")};
            for (const QString &h : hints)
                for (const QString &b : backs.isEmpty() ? QStringList{QStringLiteral("#FFFFFF")} : backs)
                    out << Pair{file + QStringLiteral(": ") + type + QStringLiteral(" hint"), over(qmlColor(h), qmlColor(b)),
                                qmlColor(b)};
        }
        // A text with nothing of its own under it in its file lies on the page.
        const bool onPage = backs.isEmpty();
        if (onPage)
            backs = {QStringLiteral("#FFFFFF"), QStringLiteral("#F2F2F2")};
        // A text and its background picked by the same condition go branch by branch.
        const QString textCondition = condition(expression(e, QStringLiteral("color")));
        const bool zipped = !textCondition.isEmpty() && texts.size() == backs.size() && backs.size() > 1
                            && backgroundCondition(e) == textCondition;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const QColor tc = qmlColor(texts.at(i));
            // Light text with no rectangle of its own lies on a picture or a skin.
            if (onPage && luminance(tc) > 0.4)
                continue;
            for (qsizetype j = 0; j < backs.size(); ++j)
                if (!zipped || i == j)
                    out << Pair{file + QStringLiteral(": ") + (type.isEmpty() ? QStringLiteral("?") : type), tc,
                                qmlColor(backs.at(j))};
        }
    }
    for (const auto &c : e.children)
        collect(*c, file, textComponents, componentColours, out);
}

void componentsOf(const Element &e, QSet<QString> &names, QHash<QString, QStringList> &colourOf)
{
    static const QRegularExpression decl(QStringLiteral("component\\s+(\\w+)\\s*:\\s*(\\w+)"));
    const auto m = decl.match(e.type);
    if (m.hasMatch() && isTextType(m.captured(2), names)) {
        names.insert(m.captured(1));
        colourOf.insert(m.captured(1), colours(e, QStringLiteral("color")));
    }
    for (const auto &c : e.children)
        componentsOf(*c, names, colourOf);
}

} // namespace

class TestContrast : public QObject
{
    Q_OBJECT
private slots:
    void textOnItsBackground_data()
    {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("back");
        QSet<QString> seen;
        auto add = [&](const QString &where, const QColor &t, const QColor &b) {
            const QString key = where + t.name() + b.name();
            if (seen.contains(key))
                return;
            seen.insert(key);
            QTest::newRow(qPrintable(QStringLiteral("%1 %2 on %3").arg(where, t.name(), b.name()))) << t << b;
        };
        int files = 0;
        const QString src = QStringLiteral(SOLVANE_SOURCE_DIR "/src");
        for (QDirIterator it(src, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            QFile f(it.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            ++files;
            const auto root = parseQml(QString::fromUtf8(f.readAll()));
            QSet<QString> textComponents;
            QHash<QString, QStringList> componentColours;
            componentsOf(*root, textComponents, componentColours);
            QList<Pair> pairs;
            collect(*root, QDir(src).relativeFilePath(f.fileName()), textComponents, componentColours, pairs);
            for (const Pair &p : pairs)
                add(p.where, p.text, p.back);
        }
        QVERIFY(files > 50);
        // The palette's pairs for every demo chain's colours, and for none set.
        QStringList chains = DemoChains::names();
        chains.prepend(QString());
        for (const QString &chain : chains) {
            auto *cfg = AppConfig::i();
            cfg->set_home_back_color(chain.isEmpty() ? QString() : DemoChains::value(chain, QStringLiteral("home_back_color")));
            const QString c1 = chain.isEmpty() ? QString() : DemoChains::value(chain, QStringLiteral("room_status_back_color1"));
            const QString c2 = chain.isEmpty() ? QString() : DemoChains::value(chain, QStringLiteral("room_status_back_color2"));
            cfg->set_room_status_back_color1(c1.isEmpty() ? 0 : c1.mid(1).toUInt(nullptr, 16));
            cfg->set_room_status_back_color2(c2.isEmpty() ? 0 : c2.mid(1).toUInt(nullptr, 16));
            auto *p = SkinPalette::i();
            const QString who = chain.isEmpty() ? QStringLiteral("palette") : QStringLiteral("palette of ") + chain;
            add(who + QStringLiteral(": homeInk on homeBack"), p->homeInk(), p->homeBack());
            add(who + QStringLiteral(": onAccent on accent"), p->onAccent(), p->accent());
            add(who + QStringLiteral(": onAccent on accentDark"), p->onAccent(), p->accentDark());
            // The home bar draws its labels on a shade of the home colour.
            add(who + QStringLiteral(": homeInk on the home bar"), p->homeInk(), p->homeBack().darker(105));
        }
    }
    void textOnItsBackground()
    {
        QFETCH(QColor, text);
        QFETCH(QColor, back);
        const double ratio = contrast(text, back);
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1:1").arg(ratio, 0, 'f', 2)));
    }

    // The measure itself, on pairs whose ratio is known.
    void measure()
    {
        QCOMPARE(qRound(contrast(Qt::black, Qt::white) * 100), 2100);
        QCOMPARE(qRound(contrast(QColor(0x999999), Qt::white) * 100), 285);
        QCOMPARE(qRound(contrast(QColor(0x767676), Qt::white) * 100), 454);
    }
};

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
