#include "import/ImportPalette.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace importpalette {

// Weighted by the mean red as an inexpensive stand-in for how far apart the eye sees them.
double distance(QRgb a, QRgb b)
{
    const double meanRed = (qRed(a) + qRed(b)) / 2.0;
    const double r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
    return (2 + meanRed / 256) * r * r + 4 * g * g + (2 + (255 - meanRed) / 256) * bl * bl;
}

} // namespace importpalette

ImportPalette::ImportPalette(const QList<QColor>& colours, int maxColours)
{
    struct Use
    {
        QRgb colour;
        int count;
    };
    QHash<QRgb, int> index;
    std::vector<Use> uses;
    for (const QColor& colour : colours) {
        const QRgb rgb = colour.rgb();
        auto found = index.find(rgb);
        if (found == index.end()) {
            index.insert(rgb, int(uses.size()));
            uses.push_back({rgb, 1});
        } else {
            ++uses[size_t(*found)].count;
        }
    }
    if (int(uses.size()) <= maxColours)
        return;
    // The most used colour first, then each time the one that stands farthest from those kept,
    // weighted by its use: many near shades of one colour keep one of them, and a colour of its
    // own, used even once, is kept beside them.
    std::vector<double> nearest(uses.size(), std::numeric_limits<double>::max());
    std::vector<bool> kept(uses.size(), false);
    std::vector<size_t> keptIndex;
    size_t pick = size_t(std::max_element(uses.begin(), uses.end(), [](const Use& a, const Use& b) {
                             return a.count < b.count;
                         }) - uses.begin());
    while (true) {
        kept[pick] = true;
        keptIndex.push_back(pick);
        if (int(keptIndex.size()) >= std::max(1, maxColours))
            break;
        double best = -1;
        for (size_t i = 0; i < uses.size(); ++i) {
            if (kept[i])
                continue;
            nearest[i] = std::min(nearest[i], importpalette::distance(uses[i].colour, uses[pick].colour));
            const double score = nearest[i] * uses[i].count;
            if (score > best) {
                best = score;
                pick = i;
            }
        }
    }
    for (size_t i = 0; i < uses.size(); ++i) {
        if (kept[i])
            continue;
        QRgb to = uses[keptIndex.front()].colour;
        double best = std::numeric_limits<double>::max();
        for (size_t k : keptIndex) {
            const double d = importpalette::distance(uses[i].colour, uses[k].colour);
            if (d < best) {
                best = d;
                to = uses[k].colour;
            }
        }
        m_map.insert(uses[i].colour, to);
    }
    m_merged = int(uses.size() - keptIndex.size());
}

QColor ImportPalette::map(const QColor& colour) const
{
    const auto found = m_map.constFind(colour.rgb());
    return found == m_map.constEnd() ? colour : QColor(*found);
}
