// The check's own verdicts on numbers and its restated output, byte for byte.
#include "import/DxfInputCheck.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

QByteArray lineFile(const QByteArray& code, const QByteArray& value)
{
    return "0\nSECTION\n2\nENTITIES\n0\nLINE\n" + code + "\n" + value + "\n0\nENDSEC\n0\nEOF\n";
}

} // namespace

TEST(DxfInputCheck, takesANumberExactlyWhenQtsConversionDoes)
{
    const QByteArray values[] = {"0", "-0", "12", "+12", "007", "12.5", "-12.5", "12,5", " 12.5 ", "\t-3\r",
                                 "12.", ".5", "-.5", "1e3", "1E-3", "0x10", "1.2.3", "-", "", " ", "nan", "inf",
                                 "-inf", "1,2,3", "--1", "12a", "123456789012345678", "1234567890123456789",
                                 "99999999999999999999", "1" + QByteArray(400, '0'), "0." + QByteArray(400, '0') + "1",
                                 "1." + QByteArray(300, '5'), "-0.000000000000000000000000000001",
                                 "123456789012345678.123456789012345678901234567890"};
    for (const QByteArray& value : values) {
        SCOPED_TRACE(value.left(30).toStdString());
        QByteArray real = value.trimmed();
        real.replace(',', '.');
        bool realOk = false;
        const double v = real.toDouble(&realOk);
        QString error;
        EXPECT_EQ(!DxfInputCheck::prepare(lineFile("10", value), &error).isEmpty(), realOk && std::isfinite(v));

        bool integerOk = false;
        value.trimmed().toLongLong(&integerOk);
        EXPECT_EQ(!DxfInputCheck::prepare(lineFile("62", value), &error).isEmpty(), integerOk);

        bool codeOk = false;
        const qlonglong code = value.trimmed().toLongLong(&codeOk);
        const bool codeTaken = codeOk && code >= -5 && code <= 1071;
        EXPECT_EQ(!DxfInputCheck::prepare(lineFile(value, "0"), &error).isEmpty(), codeTaken);
    }
}

TEST(DxfInputCheck, restatesCountsAndKeepsEveryOtherByte)
{
    // Line ends in CR LF, a byte order mark, padded codes and values, a count far above the
    // data, a bulge before the first vertex, pairs before the first entity and text after EOF.
    const QByteArray in = "\xEF\xBB\xBF" "999\r\nfirst\r\n  0\r\nSECTION\r\n2\r\nENTITIES\r\n"
                          "0\nLWPOLYLINE\n 90\n2000000000\n42\n1\n10\n 0.5 \n20\n0,25\n42\n-1\n10\n10\n20\n0\n"
                          "0\nSPLINE\n71\n3\n40\n0\n40\n1\n10\n1\n20\n2\n11\n3\n21\n4\n"
                          "0\nENDSEC\n0\nEOF\nafter\n";
    const QByteArray expected = "999\nfirst\n0\nSECTION\n2\nENTITIES\n"
                                "0\nLWPOLYLINE\n90\n2\n10\n 0.5 \n20\n0,25\n42\n-1\n10\n10\n20\n0\n"
                                "0\nSPLINE\n72\n2\n73\n1\n74\n1\n71\n3\n40\n0\n40\n1\n10\n1\n20\n2\n11\n3\n21\n4\n"
                                "0\nENDSEC\n0\nEOF\n";
    QString error;
    EXPECT_EQ(DxfInputCheck::prepare(in, &error), expected) << error.toStdString();
}

// Entities that already read as they are written out are copied whole; one padded type, padded
// or zero-led code, or carriage return anywhere in an entity has it written pair by pair.
TEST(DxfInputCheck, plainEntitiesAreCopiedAndTheOthersNormalised)
{
    const QByteArray head = "0\nSECTION\n2\nENTITIES\n";
    const QByteArray tail = "0\nENDSEC\n0\nEOF\n";
    const QByteArray line = "0\nLINE\n8\n 0 \n10\n1.5\n20\n-2\n11\n3\n21\n4\n";
    struct Case
    {
        const char* what;
        QByteArray in;
        QByteArray out;
    };
    const Case cases[] = {
        {"plain", line, line},
        {"padded type", "0\n LINE\n8\n0\n", "0\nLINE\n8\n0\n"},
        {"padded code", "0\nLINE\n  8\n0\n10\n1\n", "0\nLINE\n8\n0\n10\n1\n"},
        {"zero-led code", "0\nLINE\n010\n1\n", "0\nLINE\n10\n1\n"},
        {"return at the end", "0\nLINE\n8\n0\r\n", "0\nLINE\n8\n0\n"},
        {"return on a code", "0\nLINE\n8\r\n0\n", "0\nLINE\n8\n0\n"},
        {"return on the type", "0\nLINE\r\n8\n0\n", "0\nLINE\n8\n0\n"},
        {"a plain one after", "0\nLINE\n  8\n0\n" + line, "0\nLINE\n8\n0\n" + line},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString error;
        EXPECT_EQ(DxfInputCheck::prepare(head + c.in + tail, &error), head + c.out + tail) << error.toStdString();
    }
}
