#include "import/WkDxfHelper.h"

#include "geometry/PathUtils.h"
#include "import/DxfCheckedReading.h"
#include "import/DxfGroupReader.h"
#include "import/DxfInputCheck.h"
#include "import/DxfWatchedSink.h"
#include "import/WkDxfHelper_p.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QtDebug>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <dl_codes.h>
#include <exception>
#include <functional>
#include <vector>

namespace wkdxfhelper {

// Millimetres per drawing unit by $INSUNITS; unitless, millimetres and the astronomical
// lengths beyond the table stay unscaled.
double unitFactor(int units)
{
    switch (units) {
    case 1: return 25.4;
    case 2: return 304.8;
    case 3: return 1609300;
    case 5: return 10;
    case 6: return 1000;
    case 7: return 1000000;
    case 8: return 0.0000254;
    case 9: return 0.0254;
    case 10: return 914.4;
    case 11: return 0.0000001;
    case 12: return 0.000001;
    case 13: return 0.001;
    case 14: return 100;
    case 15: return 10000;
    case 16: return 100000;
    case 17: return 1000000000000.0;
    case 18: return 1.496e14;
    default: return 1;
    }
}

bool isFiniteRect(const QRectF& r)
{
    return std::isfinite(r.left()) && std::isfinite(r.top()) && std::isfinite(r.width()) && std::isfinite(r.height());
}

// Whether the rectangle is finite and within the largest extent a drawing may have.
bool withinExtent(const QRectF& r)
{
    const double reach = std::max({std::abs(r.left()), std::abs(r.right()), std::abs(r.top()), std::abs(r.bottom())});
    return isFiniteRect(r) && reach <= WkDxfHelperPrivate::kMaxExtentMm;
}

// A block's paths with their colours and open flags, ready to be placed.
struct Piece
{
    QPainterPath path;
    QColor colour;
    int open;
};

// The reading of a mixed drawing takes about four and a half times the file; room for more than
// four showed in more pages touched.
constexpr size_t kHeapRoomPerFileByte = 4;

// The heap of a thread other than the main one grows by the pages each allocation lacks, one
// system call each (thousands for a large drawing). Room taken at once, in blocks under the size
// the allocator maps on its own, and given back stays open to the heap without being touched.
void reserveHeapRoom(size_t bytes, size_t block)
{
    if (block == 0)
        return;
    std::vector<void*> blocks;
    for (size_t taken = 0; taken < bytes; taken += block)
        blocks.push_back(std::malloc(block));
    for (void* b : blocks)
        std::free(b);
}

} // namespace wkdxfhelper

WkDxfHelper::WkDxfHelper()
    : d(new WkDxfHelperPrivate)
{
}

WkDxfHelper::~WkDxfHelper() = default;

const QVector<WkDxfDrawingPath>& WkDxfHelper::drawingPaths() const
{
    return d->drawing;
}

QTransform WkDxfHelper::unitTransform() const
{
    return d->unitTransform;
}

QTransform WkDxfHelper::flipTransform() const
{
    return d->flipTransform;
}

QString WkDxfHelper::errorString() const
{
    return d->error;
}

int WkDxfHelper::units() const
{
    return d->units;
}

bool WkDxfHelper::refuse(const QString& reason)
{
    if (d->error.isEmpty())
        d->error = reason;
    return false;
}

const QList<VgShape*>& WkDxfHelper::getShapes() const
{
    return d->shapes;
}

QRectF WkDxfHelper::shapesBounds() const
{
    return d->shapesBounds;
}

int WkDxfHelper::read(const QString& fileName, const std::function<bool(int)>& progress)
{
    d.reset(new WkDxfHelperPrivate);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        d->error = QStringLiteral("cannot open %1: %2").arg(fileName, file.errorString());
        qWarning().noquote() << "DXF import:" << d->error;
        return CannotOpen;
    }
    if (file.size() > DxfInputCheck::kMaxFileBytes) {
        refuse(QStringLiteral("the file is larger than %1 bytes").arg(DxfInputCheck::kMaxFileBytes));
    } else {
        // The allocator maps a block as large as the file on its own and gives it back to the
        // system when it is freed; freeing one first raises that threshold to its size (as freeing
        // the file's bytes does after the reading anyway, up to 32 MiB), so that the bytes come
        // from the heap and the shapes made next take over their pages instead of touching new ones.
        void* volatile threshold = std::malloc(size_t(file.size()) + 4096);
        std::free(threshold);
        wkdxfhelper::reserveHeapRoom(size_t(file.size()) * wkdxfhelper::kHeapRoomPerFileByte, size_t(file.size()));
        // The check hands each entity to the reader as it passes, from a thread of its own where
        // a second processor is free; a problem found later in the file is the reason given,
        // whatever the reader made of the groups before it.
        const QByteArray bytes = file.readAll();
        QString problem;
        try {
            DxfGroupReader reader(this, std::memchr(bytes.constData(), '\0', size_t(bytes.size())) != nullptr);
            DxfWatchedSink watched(&reader, bytes, progress ? progress : [](int) { return true; });
            if (!DxfCheckedReading::check(bytes, &watched, &problem))
                d->error = problem;
        } catch (const DxfWatchedSink::Stopped&) {
            d.reset(new WkDxfHelperPrivate);
            qInfo().noquote() << "DXF import of" << fileName << "cancelled";
            return Cancelled;
        } catch (const std::exception& e) {
            refuse(QStringLiteral("the DXF reader failed: %1").arg(QString::fromLocal8Bit(e.what())));
        } catch (...) {
            refuse(QStringLiteral("the DXF reader failed"));
        }
    }
    if (d->error.isEmpty() && expandInserts())
        finishDrawing();
    if (!d->error.isEmpty()) {
        d->drawing.clear();
        d->clearOpenPaths();
        qWarning().noquote() << "DXF import of" << fileName << "refused:" << d->error;
        return Refused;
    }
    return Read;
}

QColor WkDxfHelper::currentColor()
{
    qint64 number = std::llabs(qint64(attributes.getColor()));
    if (number > 255)
        number = 7;
    const double* rgb = dxfColors[number];
    QColor colour(int(rgb[0] * 255), int(rgb[1] * 255), int(rgb[2] * 255), 255);
    if (colour == QColor(255, 255, 255))
        colour = QColor(0, 0, 0);
    return colour;
}

QColor WkDxfHelper::resolvedColor()
{
    const QColor own = currentColor();
    if (attributes.getColor() != 256 && attributes.getColor() != 0)
        return own;
    return d->layerColours.value(DxfInputCheck::decodeText(attributes.getLayer()), own);
}

void WkDxfHelper::addClosedPath(const QPainterPath& path)
{
    addPaths(path, resolvedColor());
}

void WkDxfHelper::addOpenPath(WkDxfPathItem* item)
{
    item->colour = resolvedColor();
    d->elementCount += item->path.elementCount();
    d->openPathsOf(item->colour).append(item);
}

void WkDxfHelper::addPaths(const QPainterPath& path, const QColor& colour)
{
    if (!d->error.isEmpty())
        return;
    d->elementCount += path.elementCount();
    if (d->drawing.size() >= WkDxfHelperPrivate::kMaxPaths || d->elementCount > WkDxfHelperPrivate::kMaxElements) {
        refuse(QStringLiteral("the drawing makes more than %1 outlines or %2 path points")
                   .arg(WkDxfHelperPrivate::kMaxPaths)
                   .arg(WkDxfHelperPrivate::kMaxElements));
        return;
    }
    // Measured while at hand: once all are read most have left the cache. In millimetres this is
    // the drawing's extent; the path keeps the measure too.
    const QRectF r = path.controlPointRect();
    d->extentBeyond = d->extentBeyond || !wkdxfhelper::withinExtent(r);
    d->extent |= r;
    d->drawing.append({path, colour});
}

int WkDxfHelper::findBlock(const QString& name) const
{
    for (int i = 0; i < d->blocks.size(); ++i) {
        if (d->blocks[i].name == name)
            return i;
    }
    return -1;
}

void WkDxfHelper::addLayer(const DL_LayerData& data)
{
    d->layerColours[DxfInputCheck::decodeText(data.name)] = currentColor();
}

void WkDxfHelper::addLinetype(const DL_LinetypeData&)
{
}

void WkDxfHelper::addBlock(const DL_BlockData& data)
{
    d->currentBlock = DxfInputCheck::decodeText(data.name);
    WkDxfBlockItem block;
    block.name = d->currentBlock;
    block.basePoint = QPointF(data.bpx, data.bpy);
    d->blocks.append(block);
}

void WkDxfHelper::endBlock()
{
    d->currentBlock.clear();
}

void WkDxfHelper::addInsert(const DL_InsertData& data)
{
    const QString name = DxfInputCheck::decodeText(data.name);
    if (name.toLower().startsWith(QLatin1String("*d")))
        return; // dimension blocks
    WkDxfInsertItem insert;
    insert.x = data.ipx;
    insert.y = data.ipy;
    insert.scaleX = data.sx;
    insert.scaleY = data.sy;
    insert.angle = data.angle;
    insert.columns = data.cols;
    insert.rows = data.rows;
    insert.columnSpacing = std::isfinite(data.colSp) ? data.colSp : 0;
    insert.rowSpacing = std::isfinite(data.rowSp) ? data.rowSp : 0;
    insert.objectToWorld = objectTransform();
    insert.enclosingBlock = d->currentBlock;
    insert.blockName = name;
    d->inserts.append(insert);
}

void WkDxfHelper::setVariableInt(const std::string& key, int value, int)
{
    if (QString::fromStdString(key).toUpper() == QLatin1String("$INSUNITS"))
        d->units = value;
}

bool WkDxfHelper::expandInserts()
{
    using wkdxfhelper::Piece;
    // An insert places its block's base point at the insertion point, scaled, then turned
    // counter-clockwise (y up), as the drawing's own program places it, all within the insert's
    // own coordinate system.
    // One transform for each copy of an array.
    auto placements = [this](const WkDxfInsertItem& insert, int block) {
        const QPointF base = d->blocks[block].basePoint;
        const QTransform shape = QTransform::fromTranslate(-base.x(), -base.y())
            * QTransform::fromScale(insert.scaleX, insert.scaleY) * QTransform().rotate(insert.angle);
        QVector<QTransform> copies;
        for (const QPointF& at : insert.copyPoints())
            copies.append(shape * QTransform::fromTranslate(at.x(), at.y()) * insert.objectToWorld);
        return copies;
    };
    // The inserts read inside a block, last first, with the blocks they place; an insert of a
    // block already being expanded (a block inserting itself) is left out.
    QSet<int> visiting;
    auto nestedInserts = [this, &visiting](int block) {
        QList<QPair<int, int>> nested;
        for (int i = d->inserts.size() - 1; i >= 0; --i) {
            if (d->inserts[i].enclosingBlock != d->blocks[block].name)
                continue;
            const int inner = findBlock(d->inserts[i].blockName);
            if (inner < 0)
                continue;
            if (visiting.contains(inner)) {
                qWarning().noquote() << "DXF import: block" << d->inserts[i].blockName
                                     << "inserts itself; that insert is left out";
                continue;
            }
            nested.append({i, inner});
        }
        return nested;
    };
    constexpr int kMaxDepth = 64;
    // First the size of every block's full content (outlines and path points), so that blocks
    // multiplying each other are refused before anything is copied.
    using Size = QPair<qint64, qint64>;
    const Size limit(WkDxfHelperPrivate::kMaxPaths, WkDxfHelperPrivate::kMaxElements);
    auto add = [&limit](const Size& a, const Size& b, qint64 copies) {
        // Each term is at most a limit plus one, and the copies of an array at most 2^31 squared.
        auto times = [copies](qint64 v, qint64 cap) { return v == 0 ? 0 : copies > cap / v ? cap : v * copies; };
        return Size(std::min(a.first + times(b.first, limit.first + 1), limit.first + 1),
                    std::min(a.second + times(b.second, limit.second + 1), limit.second + 1));
    };
    QHash<int, Size> sizes;
    std::function<Size(int, int)> measure = [&](int block, int depth) -> Size {
        if (sizes.contains(block))
            return sizes.value(block);
        if (depth > kMaxDepth)
            return Size(limit.first + 1, limit.second + 1);
        visiting.insert(block);
        Size size(d->blocks[block].size(), 0);
        for (const QPainterPath& path : qAsConst(d->blocks[block].paths))
            size.second += path.elementCount();
        for (const QPair<int, int>& nested : nestedInserts(block))
            size = add(size, measure(nested.second, depth + 1), d->inserts[nested.first].copyCount());
        visiting.remove(block);
        sizes.insert(block, size);
        return size;
    };
    Size total(d->drawing.size(), d->elementCount);
    for (const WkDxfInsertItem& insert : qAsConst(d->inserts)) {
        const int block = insert.enclosingBlock.isEmpty() ? findBlock(insert.blockName) : -1;
        if (block >= 0)
            total = add(total, measure(block, 0), insert.copyCount());
    }
    if (total.first > limit.first || total.second > limit.second)
        return refuse(QStringLiteral("the block inserts make more than %1 outlines or %2 path points, or blocks nest "
                                     "more than %3 deep")
                          .arg(limit.first)
                          .arg(limit.second)
                          .arg(kMaxDepth));

    // A block's own paths, then the contents of the blocks it inserts, each resolved in full so
    // that nesting of any depth and in any file order is carried into every insert.
    QHash<int, QList<Piece>> resolved;
    std::function<void(int)> resolve = [&](int block) {
        if (resolved.contains(block))
            return;
        visiting.insert(block);
        const WkDxfBlockItem& record = d->blocks[block];
        QList<Piece> content;
        for (int i = 0; i < record.size(); ++i)
            content.append({record.paths[i], record.colours[i], record.openFlags[i]});
        for (const QPair<int, int>& nested : nestedInserts(block)) {
            resolve(nested.second);
            for (const QTransform& t : placements(d->inserts[nested.first], nested.second))
                for (const Piece& piece : resolved.value(nested.second))
                    content.append({t.map(piece.path), piece.colour, piece.open});
        }
        visiting.remove(block);
        resolved.insert(block, content);
    };
    for (int i = d->inserts.size() - 1; i >= 0 && d->error.isEmpty(); --i) {
        const WkDxfInsertItem& insert = d->inserts[i];
        if (!insert.enclosingBlock.isEmpty())
            continue;
        const int block = findBlock(insert.blockName);
        if (block < 0)
            continue;
        resolve(block);
        for (const QTransform& t : placements(insert, block)) {
            for (const Piece& piece : resolved.value(block)) {
                const QPainterPath mapped = t.map(piece.path);
                if (piece.open)
                    d->openPathsOf(piece.colour).append(d->newOpenPiece(mapped, piece.colour));
                else
                    addPaths(mapped, piece.colour);
            }
        }
    }
    return d->error.isEmpty();
}

bool WkDxfHelper::finishDrawing()
{
    const WkDxfPathItemLists joined = joinOpenPaths(d->openPaths);
    for (const WkDxfPathItem* item : joined.first)
        addPaths(item->path, item->colour);
    for (const WkDxfPathItem* item : joined.second)
        addPaths(item->path, item->colour);
    d->clearOpenPaths();
    d->layerColours.clear();
    if (!d->error.isEmpty())
        return false;

    const double factor = wkdxfhelper::unitFactor(d->units);
    d->unitTransform = QTransform::fromScale(factor, factor);
    // In millimetres the outlines' own measures, taken as they were added, are the extent's.
    QRectF extent = d->extent;
    bool beyond = d->extentBeyond;
    if (!d->unitTransform.isIdentity()) {
        extent = QRectF();
        beyond = false;
        for (const WkDxfDrawingPath& p : qAsConst(d->drawing)) {
            const QRectF r = d->unitTransform.map(p.path).controlPointRect();
            beyond = beyond || !wkdxfhelper::withinExtent(r);
            extent |= r;
        }
    }
    if (beyond)
        return refuse(QStringLiteral("the drawing reaches beyond %1 mm in drawing units %2 (scale %3)")
                          .arg(WkDxfHelperPrivate::kMaxExtentMm)
                          .arg(d->units)
                          .arg(factor));
    const double cy = extent.center().y();
    d->flipTransform = QTransform(1, 0, 0, -1, 0, 2 * cy);
    return true;
}
