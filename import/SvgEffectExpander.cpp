/*
 * Rewrites an SVG document so that clip paths, masks and markers become ordinary geometry between
 * marks. The text is parsed into a tree, the definitions are indexed by id as pointers into it,
 * and a recursive walk writes it out again, so the tree must not change once it is indexed. Copied
 * effect geometry goes back through the same walk, which expands effects inside effects up to a
 * fixed depth. If parsing fails or the output budget runs out, the input is returned.
 */
#include "import/SvgEffectExpander.h"

#include "import/SvgEffectSentinel.h"
#include "import/SvgLength.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QVector>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>

namespace svgeffectexpander {

struct Node
{
    enum Type
    {
        Element,
        Characters,
        CData
    };
    Type type = Element;
    QString name; // qualified
    QXmlStreamAttributes attributes;
    QString text;
    QVector<Node> children;
};

// Effects referring to effects: a cycle stops here.
constexpr int kMaxDepth = 8;
// Deeper documents are written as they are: the expansion recurses along the elements.
constexpr int kMaxNesting = 512;

QString localName(const QString& name)
{
    return name.mid(name.indexOf(QLatin1Char(':')) + 1);
}

bool isDefinition(const QString& local)
{
    return local == QLatin1String("clipPath") || local == QLatin1String("mask") || local == QLatin1String("marker");
}

QString attribute(const Node& node, const QString& name)
{
    for (const QXmlStreamAttribute& a : node.attributes) {
        if (a.qualifiedName() == name)
            return a.value().toString();
    }
    return {};
}

// A property from the style attribute, else from the attribute of that name.
QString property(const Node& node, const QString& name)
{
    const QStringList declarations = attribute(node, QStringLiteral("style")).split(QLatin1Char(';'));
    for (const QString& declaration : declarations) {
        const int colon = declaration.indexOf(QLatin1Char(':'));
        if (colon > 0 && declaration.leftRef(colon).trimmed() == name)
            return declaration.mid(colon + 1).remove(QLatin1String("!important")).trimmed();
    }
    return attribute(node, name).trimmed();
}

QString referencedId(const QString& value)
{
    // The # must come first inside the parentheses, so only references into this document match:
    // url('#c1') gives c1, while none or url(other.svg#c1) gives an empty id.
    static const QRegularExpression url(QStringLiteral("^url\\(\\s*['\"]?#([^)'\"\\s]+)['\"]?\\s*\\)"));
    const QRegularExpressionMatch match = url.match(value);
    return match.hasMatch() ? match.captured(1) : QString();
}

Node sentinel(int serial, SvgEffectSentinel::Kind kind, double a = 0, double b = 0, double c = 0)
{
    SvgEffectSentinel mark;
    mark.serial = serial;
    mark.kind = kind;
    mark.a = a;
    mark.b = b;
    mark.c = c;
    Node node;
    node.name = QStringLiteral("path");
    node.attributes.append(QStringLiteral("d"), mark.pathData());
    node.attributes.append(QStringLiteral("style"), SvgEffectSentinel::style());
    return node;
}

Node group(const QString& transform)
{
    Node node;
    node.name = QStringLiteral("g");
    if (!transform.isEmpty())
        node.attributes.append(QStringLiteral("transform"), transform);
    return node;
}

double numberOr(const QString& text, double fallback)
{
    QString t = text.trimmed();
    if (t.endsWith(QLatin1String("px")))
        t.chop(2);
    bool ok = false;
    const double value = parseSvgNumber(t, &ok);
    // Empty text and infinite or NaN results take the fallback even if the parser accepts them; a
    // bare px is empty after the chop.
    return ok && !t.isEmpty() && std::isfinite(value) ? value : fallback;
}

// A use's x or y in user units (0 when not given); false for other units.
bool offset(const Node& node, const QString& name, double* value)
{
    const QString text = attribute(node, name);
    *value = numberOr(text, 0);
    // Reading twice with different fallbacks tells a real 0 from text that cannot be read: 0 gives
    // 0 and 0, unreadable text gives 0 and 1 and so false.
    return text.trimmed().isEmpty() || numberOr(text, 1) == *value;
}

QString number(double value)
{
    return QString::number(value, 'g', 12);
}

// Writes straight to the stream and cannot take output back, so overBudget() must be asked before
// the result is used. The definitions and the writer are borrowed and must outlive the object.
class Expansion
{
public:
    Expansion(const QHash<QString, const Node*>& definitions, qint64 budget, QXmlStreamWriter* writer)
        : m_definitions(definitions)
        , m_budget(budget)
        , m_writer(writer)
    {
    }

    bool overBudget() const { return m_budget < 0; }

    // clipRule is set inside clip geometry: every shape there is painted as solid area.
    void write(const Node& node, int depth, const QString& clipRule)
    {
        // The budget only falls, so once it is negative each later call returns here and the
        // recursion just closes the open elements.
        if (overBudget())
            return;
        if (node.type != Node::Element) {
            m_budget -= node.text.size();
            if (node.type == Node::CData)
                m_writer->writeCDATA(node.text);
            else
                m_writer->writeCharacters(node.text);
            return;
        }
        const QString local = localName(node.name);
        // A definition is drawn only through a reference, which copies its children into a fresh
        // group; the element itself is never written, even inside another definition.
        if (isDefinition(local))
            return;
        const Effects effects = effectsOf(node, local);
        // depth counts wrappers, not elements. A mask whose child uses the same mask would
        // otherwise copy itself forever; at depth 8 the child is written with its effects
        // stripped. A group around the outermost svg would replace it as the root.
        if (effects.any() && depth < kMaxDepth && local != QLatin1String("svg"))
            writeWrapped(node, effects, depth + 1, clipRule);
        else
            writePlain(node, effects.any() ? strippedAttributes(node, {}) : node.attributes, depth, clipRule);
    }

private:
    struct Effects
    {
        const Node* clip = nullptr;
        const Node* mask = nullptr;
        const Node* markers[3] = {nullptr, nullptr, nullptr}; // start, mid, end
        bool any() const { return clip || mask || markers[0] || markers[1] || markers[2]; }
        bool anyMarker() const { return markers[0] || markers[1] || markers[2]; }
    };

    const Node* definition(const QString& value, const char* kind) const
    {
        // An unknown id gives a null pointer, and empty ids are never indexed, so none and broken
        // references mean no effect. The kind check ignores a mask property that points to a
        // clipPath.
        const Node* found = m_definitions.value(referencedId(value));
        return found && localName(found->name) == QLatin1String(kind) ? found : nullptr;
    }

    Effects effectsOf(const Node& node, const QString& local) const
    {
        Effects effects;
        effects.clip = definition(property(node, QStringLiteral("clip-path")), "clipPath");
        effects.mask = definition(property(node, QStringLiteral("mask")), "mask");
        static const QStringList markerShapes{QStringLiteral("path"), QStringLiteral("line"), QStringLiteral("polyline"),
                                              QStringLiteral("polygon")};
        if (markerShapes.contains(local)) {
            const QString all = property(node, QStringLiteral("marker"));
            const char* names[3] = {"marker-start", "marker-mid", "marker-end"};
            for (int i = 0; i < 3; ++i) {
                // The single property wins over the shorthand: with marker url(#a) and marker-end
                // none, start and mid get a, and the end gets nothing because none names no id.
                const QString own = property(node, QLatin1String(names[i]));
                effects.markers[i] = definition(own.isEmpty() ? all : own, "marker");
            }
        }
        return effects;
    }

    // The attributes without the effects and without those the wrapper takes over.
    static QXmlStreamAttributes strippedAttributes(const Node& node, const QStringList& wrapperTakes)
    {
        static const QStringList effectNames{QStringLiteral("clip-path"), QStringLiteral("mask"), QStringLiteral("marker"),
                                             QStringLiteral("marker-start"), QStringLiteral("marker-mid"),
                                             QStringLiteral("marker-end")};
        const QStringList taken = effectNames + wrapperTakes;
        QXmlStreamAttributes out;
        for (const QXmlStreamAttribute& a : node.attributes) {
            const QString name = a.qualifiedName().toString();
            if (taken.contains(name))
                continue;
            if (name != QLatin1String("style")) {
                out.append(name, a.value().toString());
                continue;
            }
            QStringList kept;
            for (const QString& declaration : a.value().toString().split(QLatin1Char(';'))) {
                const int colon = declaration.indexOf(QLatin1Char(':'));
                // Pieces without a colon, such as the empty one after a last semicolon, are kept:
                // fill:red;mask:url(#m);stroke:blue becomes fill:red;stroke:blue.
                if (colon < 0 || !effectNames.contains(declaration.left(colon).trimmed()))
                    kept.append(declaration);
            }
            out.append(name, kept.join(QLatin1Char(';')));
        }
        return out;
    }

    void writePlain(const Node& node, const QXmlStreamAttributes& attributes, int depth, const QString& clipRule)
    {
        m_writer->writeStartElement(node.name);
        QString rule = clipRule;
        if (!clipRule.isEmpty()) {
            const QString own = property(node, QStringLiteral("clip-rule"));
            if (!own.isEmpty())
                rule = own;
        }
        for (const QXmlStreamAttribute& a : attributes) {
            const QString name = a.qualifiedName().toString();
            // Held back here because it is written below with additions, and XML allows an
            // attribute only once per element.
            if (!clipRule.isEmpty() && name == QLatin1String("style"))
                continue;
            m_budget -= name.size() + a.value().size() + 4;
            m_writer->writeAttribute(name, a.value().toString());
        }
        // The additions come last because a later declaration overrides an earlier one of equal
        // weight. The clip rule is passed on as fill-rule, since the shapes are painted as
        // ordinary fills.
        if (!clipRule.isEmpty()) {
            // Clip geometry is the area of its shapes, whatever their paint.
            m_writer->writeAttribute(QStringLiteral("style"), attributes.value(QLatin1String("style")).toString()
                                                                  + QStringLiteral(";fill:#000000;fill-opacity:1;stroke:none;opacity:1;fill-rule:")
                                                                  + rule);
        }
        for (const Node& child : node.children)
            write(child, depth, rule);
        m_writer->writeEndElement();
    }

    // Writes a group with the clip's mark and geometry, then the mask's, the element, its markers
    // and the closing marks. Each End closes the effect opened last, because the marks are read
    // with a stack; the clip opens first and so is applied last, to shapes already masked.
    void writeWrapped(const Node& node, const Effects& effects, int depth, const QString& clipRule)
    {
        QString transform = attribute(node, QStringLiteral("transform"));
        // The transform moves outward so that the effect geometry shares the element's coordinates
        // and nothing is transformed twice. With the id moved too, a use that refers to it copies
        // the effects as well.
        QStringList wrapperTakes{QStringLiteral("id"), QStringLiteral("transform")};
        // A use's offset lies inside the coordinates of its effects; one in other units stays.
        double x = 0, y = 0;
        // x=3 and y=4 become translate(3 4) after the element's own transform, which is where SVG
        // applies them. If either cannot be read, both stay on the use.
        if (localName(node.name) == QLatin1String("use") && offset(node, QStringLiteral("x"), &x) && offset(node, QStringLiteral("y"), &y)) {
            wrapperTakes << QStringLiteral("x") << QStringLiteral("y");
            if (x != 0 || y != 0)
                transform += QStringLiteral(" translate(%1 %2)").arg(number(x), number(y));
        }
        Node wrapper = group(transform);
        const QString id = attribute(node, QStringLiteral("id"));
        if (!id.isEmpty())
            wrapper.attributes.append(QStringLiteral("id"), id);
        m_writer->writeStartElement(wrapper.name);
        m_writer->writeAttributes(wrapper.attributes);
        if (effects.clip)
            writeClipBegin(*effects.clip, depth);
        if (effects.mask)
            writeMaskBegin(*effects.mask, depth);
        // Markers have no geometry before the shape, so Content follows at once. Their copies come
        // after the shape because they are placed on its recorded outline.
        if (effects.anyMarker()) {
            writeSentinel(SvgEffectSentinel::MarkersBegin);
            writeSentinel(SvgEffectSentinel::Content);
        }
        writePlain(node, strippedAttributes(node, wrapperTakes), depth, clipRule);
        if (effects.anyMarker()) {
            for (int position = 0; position < 3; ++position) {
                if (effects.markers[position])
                    writeMarker(*effects.markers[position], position, depth);
            }
            writeSentinel(SvgEffectSentinel::End);
        }
        if (effects.mask)
            writeSentinel(SvgEffectSentinel::End);
        if (effects.clip)
            writeSentinel(SvgEffectSentinel::End);
        m_writer->writeEndElement();
    }

    void writeSentinel(SvgEffectSentinel::Kind kind, double a = 0, double b = 0, double c = 0)
    {
        // Each mark takes a new serial, starting at 1, so two marks with equal numbers still
        // differ. The budget is charged a flat amount instead of the real length.
        const Node mark = sentinel(++m_serial, kind, a, b, c);
        m_writer->writeEmptyElement(mark.name);
        m_writer->writeAttributes(mark.attributes);
        m_budget -= 200;
    }

    static bool boundingBoxUnits(const Node& definition, const char* name, const char* fallback)
    {
        QString units = attribute(definition, QLatin1String(name)).trimmed();
        if (units.isEmpty())
            units = QLatin1String(fallback);
        return units == QLatin1String("objectBoundingBox");
    }

    void writeClipBegin(const Node& clip, int depth)
    {
        writeSentinel(SvgEffectSentinel::ClipBegin, boundingBoxUnits(clip, "clipPathUnits", "userSpaceOnUse") ? 1 : 0);
        // The clip's own transform and its own clip path go on a group around its shapes.
        Node geometry = group(attribute(clip, QStringLiteral("transform")));
        // Writing the group through write() expands this clip path like one on any element, one
        // level deeper, so a clip that refers to itself ends at kMaxDepth.
        const QString nested = property(clip, QStringLiteral("clip-path"));
        if (!nested.isEmpty())
            geometry.attributes.append(QStringLiteral("clip-path"), nested);
        geometry.children = clip.children;
        // The rule must not be empty: a non-empty rule is what makes writePlain treat the shapes
        // as clip geometry.
        QString rule = property(clip, QStringLiteral("clip-rule"));
        if (rule.isEmpty())
            rule = QStringLiteral("nonzero");
        write(geometry, depth, rule);
        writeSentinel(SvgEffectSentinel::Content);
    }

    void writeMaskBegin(const Node& mask, int depth)
    {
        writeSentinel(SvgEffectSentinel::MaskBegin, boundingBoxUnits(mask, "maskContentUnits", "userSpaceOnUse") ? 1 : 0);
        Node geometry = group(QString());
        geometry.children = mask.children;
        // An empty rule leaves the shapes their own paint, which decides later what the mask
        // covers.
        write(geometry, depth, QString());
        writeSentinel(SvgEffectSentinel::Content);
    }

    void writeMarker(const Node& marker, int position, int depth)
    {
        const QString orient = attribute(marker, QStringLiteral("orient")).trimmed();
        SvgEffectSentinel::Orientation mode = SvgEffectSentinel::FixedAngle;
        double angle = 0;
        if (orient == QLatin1String("auto"))
            mode = SvgEffectSentinel::Auto;
        else if (orient == QLatin1String("auto-start-reverse"))
            mode = SvgEffectSentinel::AutoStartReverse;
        else
            angle = numberOr(QString(orient).remove(QLatin1String("deg")), 0);
        const bool userSpace = attribute(marker, QStringLiteral("markerUnits")).trimmed() == QLatin1String("userSpaceOnUse");
        // Position and unit share one number: an end marker in stroke widths is 2 + 4 = 6, read
        // back as 6 % 4 = 2 and 6 / 4 = 1.
        writeSentinel(SvgEffectSentinel::MarkerBegin, position + (userSpace ? 0 : 4), mode, angle);
        write(markerContent(marker), depth, QString());
        writeSentinel(SvgEffectSentinel::MarkerEnd);
    }

    // The marker's shapes in coordinates whose origin is its reference point and whose unit
    // is the marker's unit (a stroke width or a user unit).
    static Node markerContent(const Node& marker)
    {
        const double width = numberOr(attribute(marker, QStringLiteral("markerWidth")), 3);
        const double height = numberOr(attribute(marker, QStringLiteral("markerHeight")), 3);
        double sx = 1, sy = 1;
        const QStringList box = attribute(marker, QStringLiteral("viewBox")).split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
        // Only four values with a positive size scale the marker, which also avoids dividing by
        // zero. For a 6 by 3 marker and a 10 by 10 box the factors are 0.6 and 0.3: slice takes
        // 0.6 for both, none keeps them, anything else takes 0.3.
        if (box.size() == 4) {
            const double boxWidth = numberOr(box[2], 0), boxHeight = numberOr(box[3], 0);
            if (boxWidth > 0 && boxHeight > 0) {
                sx = width / boxWidth;
                sy = height / boxHeight;
                const QString fit = attribute(marker, QStringLiteral("preserveAspectRatio"));
                if (!fit.contains(QLatin1String("none"))) {
                    sx = sy = fit.contains(QLatin1String("slice")) ? std::max(sx, sy) : std::min(sx, sy);
                }
            }
        }
        const double refX = numberOr(attribute(marker, QStringLiteral("refX")), 0);
        const double refY = numberOr(attribute(marker, QStringLiteral("refY")), 0);
        // A point is translated first, then scaled, so the reference point lands on the origin:
        // with refX 5 and scale 0.6, x = 5 gives 0 and x = 10 gives 3.
        Node content = group(QStringLiteral("scale(%1 %2) translate(%3 %4)").arg(number(sx), number(sy), number(-refX), number(-refY)));
        content.children = marker.children;
        return content;
    }

    const QHash<QString, const Node*>& m_definitions;
    qint64 m_budget;
    QXmlStreamWriter* m_writer;
    int m_serial = 0;
};

bool readTree(const QByteArray& document, Node* root)
{
    QXmlStreamReader reader(document);
    // Prefixes and xmlns declarations then come through as plain names and attributes and are
    // written back as they were.
    reader.setNamespaceProcessing(false);
    // Pointers to the open elements, outermost first. Appending may move only the children of the
    // innermost one, none of which is open, so the pointers stay valid.
    QVector<Node*> open{root};
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            Node node;
            node.name = reader.qualifiedName().toString();
            node.attributes = reader.attributes();
            // The root counts as an entry, so 512 nested elements pass and the 513th gives up,
            // before any recursive walk runs.
            if (open.size() > kMaxNesting)
                return false;
            open.last()->children.append(node);
            open.append(&open.last()->children.last());
            break;
        }
        case QXmlStreamReader::EndElement:
            open.removeLast();
            break;
        case QXmlStreamReader::Characters: {
            Node node;
            node.type = reader.isCDATA() ? Node::CData : Node::Characters;
            node.text = reader.text().toString();
            open.last()->children.append(node);
            break;
        }
        // Comments, processing instructions and the document type are not carried over.
        default:
            break;
        }
    }
    return !reader.hasError();
}

void collectDefinitions(const Node& node, QHash<QString, const Node*>* definitions)
{
    for (const Node& child : node.children) {
        if (child.type != Node::Element)
            continue;
        if (isDefinition(localName(child.name))) {
            const QString id = attribute(child, QStringLiteral("id"));
            // The first element in document order keeps a duplicated id.
            if (!id.isEmpty() && !definitions->contains(id))
                definitions->insert(id, &child);
        }
        collectDefinitions(child, definitions);
    }
}

} // namespace svgeffectexpander

QByteArray SvgEffectExpander::expand(const QByteArray& document)
{
    using namespace svgeffectexpander;
    // A hit in other text, such as a title, costs only an unneeded rewrite.
    if (!document.contains("clipPath") && !document.contains("mask") && !document.contains("marker"))
        return document;
    Node root;
    if (!readTree(document, &root))
        return document;
    QHash<QString, const Node*> definitions;
    collectDefinitions(root, &definitions);
    QByteArray out;
    QXmlStreamWriter writer(&out);
    writer.writeStartDocument();
    // Copies of shared geometry may multiply a document; past this it comes in without effects.
    Expansion expansion(definitions, 4 * qint64(document.size()) + 16 * 1024 * 1024, &writer);
    for (const Node& child : root.children)
        expansion.write(child, 0, QString());
    writer.writeEndDocument();
    // Over budget the output has been cut short, so it is thrown away whole.
    return expansion.overBudget() ? document : out;
}
