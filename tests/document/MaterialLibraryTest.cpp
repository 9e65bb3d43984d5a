// The material library and the user's own material records: loading and replacing the library,
// the view for one laser, the selection documents and the conversions between record forms.
#include "document/CustomMaterialRecords.h"
#include "document/MaterialLibrary.h"
#include "tests/FileModes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace materiallibrarytest {

// Builds one library entry whose two names follow from its code: code 7 gives "Wood7" and "木7",
// which the selection tests look up again. The id matters only where a test must tell entries
// apart, so it has a default.
QJsonObject material(int nameCode, const QString& thickness, const QJsonArray& params, const QString& id = "m1")
{
    return {{"id", id}, {"nameCode", nameCode}, {"nameCn", QString("木%1").arg(nameCode)},
            {"nameEn", QString("Wood%1").arg(nameCode)}, {"thickness", thickness}, {"thumbnail", "t.png"},
            {"params", params}};
}

// Two categories: wood (3 mm and 3.0 mm of code 7, code 8 cut only at 10 W) and metal (code 9).
QJsonObject library()
{
    // Entries "a" and "b" share code 7 and differ in thickness only as text: "3" and "3.0" are the
    // same number but different strings. Several tests depend on this pair, so don't normalise the
    // texts. Entry "c" has a setting at 20 W but two nulls at 10 W, which is what the power filter
    // test needs.
    const QJsonArray wood{
        material(7, "3", QJsonArray{QJsonObject{{"power", "10"}, {"cut", "60/300/2"}, {"engrave", "20/3000/1"}}}, "a"),
        material(7, "3.0", QJsonArray{QJsonObject{{"power", "10"}, {"cut", "61/300/2"}}}, "b"),
        material(8, "3", QJsonArray{QJsonObject{{"power", "10"}, {"cut", QJsonValue()}, {"engrave", QJsonValue()}},
                                    QJsonObject{{"power", "20"}, {"cut", "50/200/1"}}}, "c"),
    };
    // Metal has a row for 20 W only, and that row has an engrave value but no cut. It covers both
    // a power without a row and a row with just one of the two settings.
    const QJsonArray metal{material(9, "1", QJsonArray{QJsonObject{{"power", "20"}, {"engrave", "80/100/1"}}}, "d")};
    return {{"data", QJsonArray{QJsonObject{{"id", 1}, {"nameCn", "木材"}, {"nameEn", "Wood"}, {"materials", wood}},
                                QJsonObject{{"id", 2}, {"nameCn", "金属"}, {"nameEn", "Metal"}, {"materials", metal}}}}};
}

// Returns empty bytes for a file that can't be opened as well as for an empty one, so a comparison
// with non-empty expected bytes fails in both cases.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    // QFile does not create missing folders, so the parent path is made first; the tests use
    // nested paths that don't exist yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A fatal assertion leaves only this helper. The calling test is marked as failed but runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Text that is not a JSON object gives an empty object, so later lookups fail their expectations
// instead of crashing.
QJsonObject parsed(const QString& text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}


TEST(MaterialLibrary, userCopyWinsElseTheInstalledCopyIsCopiedOverIt)
{
    QTemporaryDir dir;
    const QString user = dir.path() + "/data/offline-data/materials.json";
    const QString installed = dir.path() + "/program/offline-data/materials.json";
    const QByteArray installedBytes = QJsonDocument(library()).toJson();
    // Only the installed copy exists at first. The user's folder is missing as well, so the load
    // has to create it before it can copy the file there.
    writeAll(installed, installedBytes);

    QString source;
    EXPECT_EQ(MaterialLibrary::load(user, installed, &source), library());
    EXPECT_EQ(source, "installed");
    EXPECT_EQ(readAll(user), installedBytes);
    // The mode is octal: read and write for the owner, nothing for group and others.
    EXPECT_EQ(fileModeBits(user), 0600);

    // A user copy that is no JSON object is replaced by the installed bytes again.
    writeAll(user, "[1,2]");
    EXPECT_EQ(MaterialLibrary::load(user, installed, &source), library());
    EXPECT_EQ(readAll(user), installedBytes);

    // An object with an empty "data" list is enough for the user copy to win. Loading checks less
    // than isAcceptable, which rejects this same content in the next test.
    writeAll(user, R"({"data":[]})");
    EXPECT_EQ(MaterialLibrary::load(user, installed, &source), QJsonObject({{"data", QJsonArray()}}));
    EXPECT_EQ(source, "user");

    // With neither file present the result is an empty object. The source text still holds "user"
    // from the call before, so this also shows that it is reset.
    EXPECT_TRUE(MaterialLibrary::load(dir.path() + "/none.json", dir.path() + "/none2.json", &source).isEmpty());
    EXPECT_EQ(source, "");
}

TEST(MaterialLibrary, aCloudDatabaseIsAcceptedOnlyWithinTheLasersLimits)
{
    EXPECT_TRUE(MaterialLibrary::isAcceptable(library()));
    // Wraps one cut value in the smallest library that can pass, so that the cut alone decides the
    // outcome of each case.
    const auto withCut = [](const QJsonValue& cut) {
        return QJsonObject{{"data", QJsonArray{QJsonObject{
                                        {"id", 1},
                                        {"materials", QJsonArray{material(1, "3", QJsonArray{QJsonObject{
                                                                                      {"power", "10"}, {"cut", cut}}})}}}}}};
    };
    // A cut is text of three numbers split by slashes. The cases accept 0 and 100 for the first
    // and reject -1 and 150; the second may be a fraction such as 0.5 but not 0; the third must be
    // a whole number from 1 up, so 0 and 1.5 fail. A null means no cut setting and passes, while
    // the bare number 12 fails because it is not text.
    const std::pair<QJsonValue, bool> cases[] = {
        {"100/1/1", true}, {"0/0.5/3", true}, {QJsonValue(), true},
        {"150/300/2", false}, {"-1/300/2", false}, {"60/0/2", false}, {"60/300/0", false},
        {"60/300", false}, {"a/300/2", false}, {12, false}, {"60/300/1.5", false},
    };
    for (const auto& [cut, ok] : cases)
        EXPECT_EQ(MaterialLibrary::isAcceptable(withCut(cut)), ok) << cut.toVariant().toString().toStdString();
    // The reason is an optional out parameter. It must be filled on rejection, and the calls
    // without it must work too.
    QString why;
    EXPECT_FALSE(MaterialLibrary::isAcceptable({{"data", QJsonArray()}}, &why));
    EXPECT_FALSE(why.isEmpty());
    // A category that lacks its "materials" list makes the whole library unacceptable.
    EXPECT_FALSE(MaterialLibrary::isAcceptable({{"data", QJsonArray{QJsonObject{{"id", 1}}}}}));
}

TEST(MaterialLibrary, theLaserViewDropsMaterialsWithoutSettingsAndEmptyCategories)
{
    // At 10 W code 8's first row has neither setting: it goes; 3.0 mm has a cut and stays.
    const QJsonArray wood = MaterialLibrary::filteredForPower(library(), "10").value("data").toArray();
    // Despite its name, this array holds the categories and not only wood. Both remain, and the
    // first keeps "a" and "b" but loses "c", whose cut at 20 W does not count for a 10 W laser.
    ASSERT_EQ(wood.size(), 2);
    EXPECT_EQ(wood.at(0).toObject().value("materials").toArray().size(), 2);
    EXPECT_EQ(wood.at(1).toObject().value("nameEn").toString(), "Metal"); // no 10 W row: kept

    // One setting is enough to keep a material: the metal row at 20 W has an engrave value and no
    // cut.
    const QJsonObject metalOnly{{"data", QJsonArray{library().value("data").toArray().at(1)}}};
    EXPECT_TRUE(MaterialLibrary::filteredForPower(metalOnly, "20").value("data").toArray().size() == 1);
    // Here the keys for cut and engrave are absent instead of null, which counts the same. The
    // only material goes, and its category goes with it because nothing is left inside.
    const QJsonObject noSetting{{"data", QJsonArray{QJsonObject{
                                             {"id", 3}, {"materials", QJsonArray{material(5, "1", QJsonArray{QJsonObject{
                                                                                                   {"power", "5"}}})}}}}}};
    EXPECT_TRUE(MaterialLibrary::filteredForPower(noSetting, "5").value("data").toArray().isEmpty());
    // An empty library comes back as an empty object, with no "data" key added.
    EXPECT_TRUE(MaterialLibrary::filteredForPower({}, "5").isEmpty());
}

TEST(MaterialLibrary, selectionDocumentOfTheFirstExactThicknessMatch)
{
    const QJsonObject selection = parsed(MaterialLibrary::selectionDocument(library(), 7, "3", "Non-standard", true, false));
    // The type is checked before the value because the field must be a JSON number, not text or a
    // boolean. It is 1 when the fifth argument is true; the custom record test gets 0 with false.
    EXPECT_TRUE(selection.value("layermodel").isDouble());
    EXPECT_EQ(selection.value("layermodel").toInt(), 1);
    // The name tables cover the whole library, not just the chosen category. Their keys are the
    // codes as text, and the two entries of code 7 share one key.
    EXPECT_EQ(selection.value("dictName").toObject(), QJsonObject({{"7", "Wood7"}, {"8", "Wood8"}, {"9", "Wood9"}}));
    EXPECT_EQ(selection.value("dictType").toObject(), QJsonObject({{"1", "Wood"}, {"2", "Metal"}}));
    const QJsonObject chosen = selection.value("material").toObject();
    EXPECT_EQ(chosen.value("id").toString(), "a");
    // Types change on the way: the library's numeric code 7 becomes the text "7", and its
    // thickness text "3" becomes the number 3.
    EXPECT_EQ(chosen.value("nameCode").toString(), "7");
    EXPECT_EQ(chosen.value("materialType").toString(), "1");
    EXPECT_EQ(chosen.value("thickness").toDouble(), 3.0);
    EXPECT_EQ(chosen.value("size").toString(), "Non-standard");
    const QJsonObject row = chosen.value("params").toArray().first().toObject();
    EXPECT_EQ(row.value("mode").toString(), "Normal");
    // These keys must be present with a JSON null. A missing key would read as undefined, for
    // which isNull is false.
    EXPECT_TRUE(row.value("id").isNull() && row.value("createTime").isNull() && row.value("refrenceDrawing").isNull());
    EXPECT_EQ(row.value("materialId").toString(), "a");
    EXPECT_EQ(row.value("cut").toString(), "60/300/2");

    // Thickness is matched as text, so "3.0" picks "b" although "a" comes first and is equally
    // thick.
    EXPECT_EQ(parsed(MaterialLibrary::selectionDocument(library(), 7, "3.0", "", false, true))
                  .value("material").toObject().value("id").toString(), "b");
    // The last argument picks the language of the names: true gives nameCn, false gives nameEn as
    // in the first call.
    EXPECT_EQ(parsed(MaterialLibrary::selectionDocument(library(), 7, "3", "", false, true))
                  .value("dictName").toObject().value("7").toString(), "木7");
    // With no match the result is an empty string, not a document with an empty material, so
    // callers can test for it directly.
    EXPECT_EQ(MaterialLibrary::selectionDocument(library(), 7, "4", "", false, false), "");
    EXPECT_EQ(MaterialLibrary::selectionDocument({}, 7, "3", "", false, false), "");
}

TEST(MaterialLibrary, nameTablesAndTheLayerLabel)
{
    // A key that is not a number lands on 0. Two such keys would therefore compete for one entry.
    EXPECT_EQ(MaterialLibrary::nameTableFromDict({{"7", "Oak"}, {"x", "Bad"}}), (QMap<int, QString>{{0, "Bad"}, {7, "Oak"}}));
    // In the list form the code must be text: "7" is read as 7, but the JSON number 8 ends up
    // under 0.
    EXPECT_EQ(MaterialLibrary::nameTableFromEnumList(QJsonArray{QJsonObject{{"key", "Oak"}, {"value", "7"}},
                                                                QJsonObject{{"key", "Ash"}, {"value", 8}}}),
              (QMap<int, QString>{{0, "Ash"}, {7, "Oak"}}));
    // A whole thickness is printed without decimals. A negative one drops both the number and the
    // asterisk and leaves only the unit.
    EXPECT_EQ(MaterialLibrary::materialLabel("Oak", 3), "Oak(*3mm)");
    EXPECT_EQ(MaterialLibrary::materialLabel("Oak", 2.5), "Oak(*2.5mm)");
    EXPECT_EQ(MaterialLibrary::materialLabel("Oak", -1), "Oak(mm)");
    EXPECT_EQ(MaterialLibrary::materialLabel("", 3), "(*3mm)");
}

TEST(CustomMaterialRecords, fileIsCompactPrivateAndReadInEitherForm)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/conf/material.conf";
    // The marker key shows whether a load touched the object. A missing file gives false and
    // leaves the marker in place, yet the file and its folder are created.
    QJsonObject database{{"keep", 1}};
    EXPECT_FALSE(CustomMaterialRecords::load(path, &database));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(database, QJsonObject({{"keep", 1}}));

    const QJsonObject records{{"data", QJsonArray{QJsonObject{{"materialName", "Oak"}, {"id", "x"}}}}};
    ASSERT_TRUE(CustomMaterialRecords::save(path, records));
    EXPECT_EQ(readAll(path), QJsonDocument(records).toJson(QJsonDocument::Compact));
    EXPECT_EQ(fileModeBits(path), 0600);
    // The save writes the compact form; the indented form is put in by hand to show that loading
    // does not depend on the spacing.
    writeAll(path, QJsonDocument(records).toJson(QJsonDocument::Indented));
    // A successful load replaces the object instead of merging into it, so the marker key is gone.
    ASSERT_TRUE(CustomMaterialRecords::load(path, &database));
    EXPECT_EQ(database, records);

    // Valid JSON that is not an object counts as a successful load with no records, unlike the
    // broken text below.
    writeAll(path, "[1]");
    ASSERT_TRUE(CustomMaterialRecords::load(path, &database));
    EXPECT_TRUE(database.isEmpty());
    // A damaged file keeps the user's records aside: the next save cannot write over them.
    writeAll(path, "{broken");
    EXPECT_FALSE(CustomMaterialRecords::load(path, &database));
    ASSERT_TRUE(CustomMaterialRecords::save(path, QJsonObject{{"data", QJsonArray()}}));
    // The name of the kept copy has a variable ending, so it is found by pattern. Exactly one is
    // expected, with the damaged bytes unchanged.
    const QStringList aside = QDir(dir.path() + "/conf").entryList({"material.conf.invalid-*"});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(readAll(dir.path() + "/conf/" + aside.first()), "{broken");
}

TEST(CustomMaterialRecords, powerTextsConvertBothWays)
{
    // Numbers and numeric texts get a "W". With one dash the part after it moves behind the unit,
    // so "20-Diode" becomes "20W Diode", while "2-IR-b" with two dashes is kept whole. Text that
    // is no number and an absent power both fall back to "10W", but a boolean gives "0W".
    const std::pair<QJsonObject, QString> toRecord[] = {
        {{{"power", 20}}, "20W"},          {{{"power", "1.6"}}, "1.6W"},    {{{"power", "20-Diode"}}, "20W Diode"},
        {{{"power", "x-Diode"}}, "xW Diode"}, {{{"power", "2-IR-b"}}, "2-IR-bW"}, {{{"power", "strong"}}, "10W"},
        {QJsonObject(), "10W"},            {{{"power", true}}, "0W"},       {{{"power", 22.5}}, "22.5W"},
    };
    for (const auto& [entry, text] : toRecord)
        EXPECT_EQ(CustomMaterialRecords::recordPowerText(entry), text) << text.toStdString();

    // The way back turns the space after "W" into a dash. Trailing blanks alone must not leave a
    // dash behind, so "5W   " gives just "5".
    const std::pair<QString, QString> toLibrary[] = {
        {"22W", "22"}, {"2W IR", "2-IR"}, {"20W Diode", "20-Diode"}, {"10", "10"}, {"5W   ", "5"},
    };
    for (const auto& [record, library] : toLibrary)
        EXPECT_EQ(CustomMaterialRecords::libraryPowerText(record), library) << record.toStdString();
}

TEST(CustomMaterialRecords, projectRecordsConvertAndMergeOnce)
{
    // A -1 means non-standard: the state becomes 1 and defaults of 200 by 200, or 3 mm, are filled
    // in. Only an asterisk splits a size, so "300x200" also gets 200 by 200, but with state 0.
    // Thickness may be a number or text.
    const std::tuple<QString, QJsonValue, int, double, double, int, double> cases[] = {
        // size, thickness -> sizeState, length, width, thicknessState, thickness
        {"-1", -1, 1, 200, 200, 1, 3}, {"300*200", 5, 0, 300, 200, 0, 5}, {"300x200", "2.5", 0, 200, 200, 0, 2.5},
    };
    for (const auto& [size, thickness, sizeState, length, width, thicknessState, mm] : cases) {
        const QJsonObject record = CustomMaterialRecords::fromProjectRecord(
            {{"id", "p1"}, {"nameCode", "Cork"}, {"size", size}, {"thickness", thickness}, {"thumbnail", "c.png"},
             {"params", QJsonArray{QJsonObject{{"power", "20-Diode"}, {"cut", "60/300/2"}}}}});
        EXPECT_EQ(record.value("sizeState").toInt(), sizeState) << size.toStdString();
        EXPECT_EQ(record.value("materialLength").toDouble(), length);
        EXPECT_EQ(record.value("materialWidth").toDouble(), width);
        EXPECT_EQ(record.value("thicknessState").toInt(), thicknessState);
        EXPECT_EQ(record.value("thickness").toDouble(), mm);
        EXPECT_EQ(record.value("materialName").toString(), "Cork");
        EXPECT_TRUE(record.value("isProject").toBool());
        // The whole object is compared, so an extra key would fail too. Absent fields such as
        // engrave become empty strings, not nulls.
        EXPECT_EQ(record.value("paramList").toArray().first().toObject(),
                  QJsonObject({{"id", ""}, {"materialId", ""}, {"createTime", ""}, {"cut", "60/300/2"}, {"engrave", ""},
                               {"power", "20W Diode"}}));
    }

    // The record "old" is marked as coming from a project but is not in the current one, so the
    // merge drops it. The user's own "u1" has no mark and stays.
    const QJsonArray own{QJsonObject{{"id", "u1"}, {"materialName", "Oak"}},
                         QJsonObject{{"id", "old"}, {"materialName", "Gone"}, {"isProject", true}}};
    // The id "p1" appears twice and the first one wins, so "Cork2" is ignored. "p2" has no name
    // and is skipped, which leaves "u1" and "p1".
    const QJsonArray project{QJsonObject{{"id", "p1"}, {"nameCode", "Cork"}}, QJsonObject{{"id", "p1"}, {"nameCode", "Cork2"}},
                             QJsonObject{{"id", "p2"}, {"nameCode", ""}}};
    const QJsonArray merged = CustomMaterialRecords::mergedWithProject(own, project);
    ASSERT_EQ(merged.size(), 2);
    EXPECT_EQ(merged.at(0).toObject().value("id").toString(), "u1");
    EXPECT_EQ(merged.at(1).toObject().value("materialName").toString(), "Cork");
    // Merging the result with the same project again changes nothing: "p1" is neither doubled nor
    // lost.
    EXPECT_EQ(CustomMaterialRecords::mergedWithProject(merged, project), merged);
}

TEST(CustomMaterialRecords, selectionDocumentOfARecord)
{
    // The thumbnail is empty on purpose, so the picture must come from materialImg. The record has
    // no thickness either; the 4 comes from the argument.
    const QJsonObject record{{"id", "u1"}, {"materialName", "Oak"}, {"thumbnail", ""}, {"materialImg", "img.png"},
                             {"paramList", QJsonArray{QJsonObject{{"power", "2W IR"}, {"cut", "60/300/2"}, {"engrave", "1/2/3"}}}}};
    const QJsonObject selection = parsed(CustomMaterialRecords::selectionDocument(record, library(), "4", "-1", false, false));
    EXPECT_EQ(selection.value("layermodel").toInt(), 0);
    EXPECT_EQ(selection.value("dictType").toObject().value("2").toString(), "Metal");
    const QJsonObject chosen = selection.value("material").toObject();
    // A custom record has no category or numeric code. The type is the fixed text "cus", and
    // nameCode carries the material's name.
    EXPECT_EQ(chosen.value("materialType").toString(), "cus");
    EXPECT_EQ(chosen.value("nameCode").toString(), "Oak");
    EXPECT_EQ(chosen.value("thickness").toDouble(), 4.0);
    EXPECT_EQ(chosen.value("thumbnail").toString(), "img.png");
    EXPECT_EQ(chosen.value("params").toArray().first().toObject().value("power").toString(), "2-IR");

    QJsonObject nonStandard = record;
    // This flag overrides the thickness passed in: "4" is given, but the document says -1.
    nonStandard.insert("isThicknessNonStandard", true);
    EXPECT_EQ(parsed(CustomMaterialRecords::selectionDocument(nonStandard, {}, "4", "-1", true, false))
                  .value("material").toObject().value("thickness").toInt(), -1);
    // A record without a name, or an empty record, gives an empty string, just as a failed match
    // does for the library.
    EXPECT_EQ(CustomMaterialRecords::selectionDocument({{"materialName", ""}}, library(), "4", "-1", true, false), "");
    EXPECT_EQ(CustomMaterialRecords::selectionDocument({}, library(), "4", "-1", true, false), "");
}

} // namespace materiallibrarytest
