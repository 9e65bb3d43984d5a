// Real SVG files from Debian packages (installed by scripts/packages.txt for the tests), each
// imported and compared with rsvg-convert's rendering at the same size by the area both cover.
// Strokes are compared as the area the pen covers; files holding text are compared apart,
// since the fonts differ. Clip paths, masks and markers are applied by the import and held to
// the same bound.
#include "import/WkSvgHelper.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>

namespace svgcorpus {

struct Package
{
    const char* name;
    const char* folder;
    const char* filter; // part of the path every file of the sample has
    int sample;
};

// Every flag (most are clipped to their page), icon themes in several styles, clip-art-like
// illustrated icons, and drawings made for the import's own mends (page units, patterns,
// pictures' aspect, clip paths, masks, markers and filters).
const Package kPackages[] = {
    {"hand-made", SCORVANE_TEST_DATA_DIR "/import/svg-corpus", "", 100},
    {"iso-flags-svg", "/usr/share/iso-flags-svg/country-4x3", "", 262},
    {"bootstrap-icons", "/usr/share/bootstrap-icons/svg", "", 70},
    {"tango-icon-theme", "/usr/share/icons/Tango/scalable", "", 70},
    {"sugar-icon-theme", "/usr/share/icons/sugar", "", 50},
    {"adwaita-icon-theme", "/usr/share/icons/Adwaita/scalable", "", 50},
    {"emelfm2-svg-icons", "/usr/share/pixmaps/emelfm2", "", 40},
};

struct Exception
{
    const char* file;
    const char* reason;
};

// Files whose reference is wrong: the import follows the SVG standard there.
const Exception kExceptions[] = {
    {"clip-group-nested.svg", "rsvg-convert 2.54 ignores a clip path set on a clipPath element or on its children, which "
                              "SVG 1.1 intersects with the clip"},
};

const char* exceptionFor(const QString& path)
{
    for (const Exception& exception : kExceptions) {
        if (QFileInfo(path).fileName() == QLatin1String(exception.file))
            return exception.reason;
    }
    return nullptr;
}

constexpr double kMinOverlap = 0.97;
constexpr double kMinTextOverlap = 0.80;
constexpr int kSide = 400; // pixels of the longer page side
// A pixel is covered from this alpha on: a shape painted with a gradient that fades out still
// covers its area, as its outline does for the laser.
constexpr int kCovered = 8;

QStringList sampleOf(const Package& package)
{
    QStringList all;
    QDirIterator it(QString::fromLatin1(package.folder), {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.contains(QLatin1String(package.filter)) && !QFileInfo(path).isSymLink())
            all.append(path);
    }
    all.sort();
    QStringList sample;
    const int n = std::min(package.sample, int(all.size()));
    for (int i = 0; i < n; ++i)
        sample.append(all.at(int(qint64(i) * all.size() / n)));
    return sample;
}

QImage reference(const QString& path, const QSize& size, QString* error)
{
    QProcess rsvg;
    rsvg.start(QStringLiteral("rsvg-convert"),
               {QStringLiteral("-w"), QString::number(size.width()), QStringLiteral("-h"), QString::number(size.height()),
                QStringLiteral("-f"), QStringLiteral("png"), path});
    if (!rsvg.waitForFinished(30000)) {
        rsvg.kill();
        rsvg.waitForFinished();
        *error = QStringLiteral("rsvg-convert did not finish");
        return {};
    }
    if (rsvg.exitStatus() != QProcess::NormalExit || rsvg.exitCode() != 0) {
        *error = QStringLiteral("rsvg-convert failed: ") + QString::fromLocal8Bit(rsvg.readAllStandardError()).trimmed();
        return {};
    }
    QImage image = QImage::fromData(rsvg.readAllStandardOutput(), "PNG");
    if (image.isNull())
        *error = QStringLiteral("rsvg-convert wrote no picture");
    return image.convertToFormat(QImage::Format_ARGB32);
}

// What the import covers, painted in the reference's pixels.
QImage imported(const WkSvgHelper& helper, const QSize& size, double pixelsPerMm, bool* hasText)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QTransform scale = QTransform::fromScale(pixelsPerMm, pixelsPerMm);
    painter.setTransform(scale);
    for (const WkSvgRecord& record : helper.records()) {
        QPainterPath covered;
        switch (record.kind) {
        case WkSvgRecord::Outline: {
            // Painted with the record's own paint, as Qt would: fades and opacities cover as
            // little as they do in the reference.
            painter.save();
            painter.setTransform(record.transform * scale);
            painter.setOpacity(record.opacity);
            painter.fillPath(record.path, record.fill);
            if (record.stroke.style() != Qt::NoPen)
                painter.strokePath(record.path, record.stroke);
            painter.restore();
            break;
        }
        case WkSvgRecord::Text:
            *hasText = true;
            break;
        case WkSvgRecord::Image:
            painter.fillRect(record.rect, Qt::black);
            break;
        }
    }
    return image;
}

double overlap(const QImage& a, const QImage& b)
{
    qint64 both = 0, either = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const bool inA = qAlpha(ra[x]) >= kCovered, inB = qAlpha(rb[x]) >= kCovered;
            both += inA && inB;
            either += inA || inB;
        }
    }
    return either == 0 ? 1.0 : double(both) / double(either);
}

// A filter is a raster effect (a blur, a shadow) with no outline for a laser to cut: the import
// keeps the unfiltered shapes, so a filtered drawing is held to rsvg's rendering of the same
// file with its filters taken out.
QByteArray withoutFilters(const QByteArray& document)
{
    static const QRegularExpression attribute(QStringLiteral("\\sfilter\\s*=\\s*(\"[^\"]*\"|'[^']*')"));
    static const QRegularExpression declaration(QStringLiteral("(?<![-\\w])filter\\s*:\\s*[^;\"'}]*;?"));
    QString text = QString::fromUtf8(document);
    text.remove(attribute);
    text.remove(declaration);
    return text.toUtf8();
}

void PrintTo(const Package& package, std::ostream* out)
{
    *out << package.name;
}

class SvgCorpus : public ::testing::TestWithParam<Package>
{
};

TEST_P(SvgCorpus, importsCoverWhatRsvgDraws)
{
    const Package& package = GetParam();
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("rsvg-convert")).isEmpty())
        << "rsvg-convert (librsvg2-bin) is not installed";
    const QStringList files = sampleOf(package);
    ASSERT_GE(files.size(), std::min(package.sample, 5)) << package.name << " is not installed: " << package.folder;
    int shortfalls = 0, compared = 0, texts = 0, filtered = 0;
    QTemporaryDir unfiltered;
    double lowest = 1;
    for (const QString& path : files) {
        WkSvgHelper helper;
        ASSERT_TRUE(helper.render(path)) << helper.errorString().toStdString();
        const QSizeF page = helper.pageSize();
        ASSERT_TRUE(page.width() > 0 && page.height() > 0) << path.toStdString();
        const double pixelsPerMm = kSide / std::max(page.width(), page.height());
        const QSize size(std::max(1, int(std::lround(page.width() * pixelsPerMm))),
                         std::max(1, int(std::lround(page.height() * pixelsPerMm))));
        QFile source(path);
        source.open(QIODevice::ReadOnly);
        const QByteArray bytes = source.readAll();
        QString referencePath = path;
        const QByteArray sharp = withoutFilters(bytes);
        if (sharp != bytes) {
            ++filtered;
            referencePath = unfiltered.filePath(QFileInfo(path).fileName());
            QFile copy(referencePath);
            ASSERT_TRUE(copy.open(QIODevice::WriteOnly) && copy.write(sharp) == sharp.size()) << referencePath.toStdString();
        }
        QString error;
        const QImage expected = reference(referencePath, size, &error);
        ASSERT_FALSE(expected.isNull()) << path.toStdString() << ": " << error.toStdString();
        ASSERT_EQ(expected.size(), size) << path.toStdString();
        bool hasText = bytes.contains("<text");
        const QImage ours = imported(helper, size, pixelsPerMm, &hasText);
        const double figure = overlap(ours, expected);
        ++compared;
        texts += hasText;
        const double threshold = hasText ? kMinTextOverlap : kMinOverlap;
        if (!hasText && !exceptionFor(path))
            lowest = std::min(lowest, figure);
        if (figure >= threshold)
            continue;
        if (const char* reason = exceptionFor(path)) {
            std::cout << "  excepted " << path.toStdString() << " overlap " << figure << ": " << reason << "\n";
            continue;
        }
        // SVG_CORPUS_DUMP=<folder> keeps both pictures of each file that falls short.
        const QString dump = qEnvironmentVariable("SVG_CORPUS_DUMP");
        if (!dump.isEmpty()) {
            const QString stem = QDir(dump).filePath(QFileInfo(path).completeBaseName());
            ours.save(stem + QStringLiteral(".import.png"));
            expected.save(stem + QStringLiteral(".rsvg.png"));
        }
        ++shortfalls;
        std::cout << "  short " << path.toStdString() << " overlap " << figure << (hasText ? " (text)" : "") << "\n";
    }
    std::cout << package.name << ": " << compared << " files, " << texts << " with text, " << filtered
              << " against their unfiltered rendering, " << shortfalls << " short; lowest overlap without text " << lowest
              << "\n";
    EXPECT_EQ(shortfalls, 0);
}

INSTANTIATE_TEST_SUITE_P(Packages, SvgCorpus, ::testing::ValuesIn(kPackages),
                         [](const ::testing::TestParamInfo<Package>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

} // namespace svgcorpus
