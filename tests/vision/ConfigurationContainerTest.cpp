// The typed container readers and writers for every element type, on a test structure reflected
// here: one section per element type holding its four container kinds. The readers and writers
// are offered every field, as the configuration walk does, so a field must be taken by exactly
// the one that fits.
#include "VisionTestSupport.h"

#include "source/configuration/ContainerReaders.h"
#include "source/configuration/ContainerWriters.h"

#include <gmock/gmock.h>
#include <rttr/registration>

#include <functional>
#include <limits>

using ::testing::HasSubstr;
using nlohmann::json;

namespace {

// A section with the four container kinds of one element type. The member names do not depend on
// E, so the same JSON keys and helpers serve each instantiation.
template <typename E>
class ContainerSection : public ConfigurationBase
{
public:
    // The walks below hold a ConfigurationBase reference; this override leads them to the
    // properties of the actual instantiation.
    rttr::type getConfigType() const override { return rttr::type::get<ContainerSection<E>>(); }

    std::vector<E> sequence;
    std::vector<std::vector<E>> nested;
    std::set<E> set;
    std::map<std::string, E> map;

    RTTR_ENABLE(ConfigurationBase)
};

// The element type goes into the registered name because reflection needs distinct names for
// distinct instantiations. The order of the properties is the order in which the walks visit them.
template <typename E>
void registerSection(vxconfig::TypeTag<E>)
{
    rttr::registration::class_<ContainerSection<E>>("ContainerSection<" + rttr::type::get<E>().get_name().to_string() + ">")
        .property("sequence", &ContainerSection<E>::sequence)
        .property("nested", &ContainerSection<E>::nested)
        .property("set", &ContainerSection<E>::set)
        .property("map", &ContainerSection<E>::map);
}

// The fold over the comma operator registers the types from left to right.
template <typename... E>
void registerSections(vxconfig::TypeList<E...>)
{
    (registerSection(vxconfig::TypeTag<E>{}), ...);
}

// Offers each field to the sequence writers of the listed element types and then to the
// associative ones, collecting the results in one object. The codes are dropped: a field written
// wrongly or not at all shows up when the result is compared or read back.
json writeAll(const ConfigurationBase& section)
{
    json out;
    for (const rttr::property& property : section.getConfigType().get_properties()) {
        const std::string name = property.get_name().to_string();
        const rttr::variant value = property.get_value(section);
        // The tag carries no data; its type names the element type with which the writer is
        // instantiated.
        vxconfig::untilFailure(vxconfig::ElementTypes{}, [&](auto tag) {
            return vxconfig::setSeqContainerPropertyToJsonObj_<typename decltype(tag)::type>(name, value, out);
        });
        vxconfig::untilFailure(vxconfig::ElementTypes{}, [&](auto tag) {
            return vxconfig::setAssociativeContainerPropertyToJsonObj_<typename decltype(tag)::type>(name, value, out);
        });
    }
    return out;
}

// Offers each field to the readers in the same way and stops at the first non-zero code, so later
// fields are not visited. A json::type_error from a reader passes through to the caller.
int readAll(ConfigurationBase& section, const json& in)
{
    for (const rttr::property& property : section.getConfigType().get_properties()) {
        int code = vxconfig::untilFailure(vxconfig::ElementTypes{}, [&](auto tag) {
            return vxconfig::getSeqContainerPropertyFromJsonObj_<typename decltype(tag)::type>(property, in, &section);
        });
        // 0 comes back both when a sequence reader took the field and when none of them fits it,
        // so the associative readers are tried in either case.
        if (code == 0)
            code = vxconfig::untilFailure(vxconfig::ElementTypes{}, [&](auto tag) {
                return vxconfig::getAssociativeContainerPropertyFromJsonObj_<typename decltype(tag)::type>(property, in, &section);
            });
        if (code != 0)
            return code;
    }
    return 0;
}

// Element i of a sample: the type's extremes at 0 and 1, negative values for signed types.
template <typename E>
E sample(int i)
{
    // The umlaut takes more than one byte in UTF-8, which checks that text outside ASCII survives.
    // The branches must be if constexpr, since the numeric expressions would not compile for a
    // string.
    if constexpr (std::is_same_v<E, std::string>)
        return "s" + std::to_string(i) + "ü";
    else if constexpr (std::is_same_v<E, bool>)
        return i % 2 == 0;
    else if constexpr (std::is_floating_point_v<E>)
        return i == 0 ? std::numeric_limits<E>::lowest() : static_cast<E>(i) + static_cast<E>(0.1);
    else
        return i == 0 ? std::numeric_limits<E>::lowest() : i == 1 ? std::numeric_limits<E>::max() : static_cast<E>(i * 37 - 60);
}

template <typename E>
void expectRoundTrip(vxconfig::TypeTag<E>)
{
    // One test covers the whole type list; the trace names the element type that failed.
    SCOPED_TRACE(rttr::type::get<E>().get_name().to_string());
    ContainerSection<E> written;
    // Indices 0 and 1 bring the extremes; for integers 2 and 3 give 14 and 51, which fit the 8-bit
    // types too. For bool the four samples collapse to two in the set.
    for (int i = 0; i < 4; ++i) {
        written.sequence.push_back(sample<E>(i));
        written.set.insert(sample<E>(i));
        written.map["k" + std::to_string(i)] = sample<E>(i);
    }
    // Inner lists of two, zero and one elements, so that an empty list in the middle must keep its
    // place.
    written.nested = {{sample<E>(2), sample<E>(3)}, {}, {sample<E>(1)}};
    // Through text, as a file would carry it.
    const json document = json::parse(writeAll(written).dump(4));
    // A new section, so that equality cannot come from values already there. A failing ASSERT
    // leaves this function, not the test, and the remaining types still run.
    ContainerSection<E> read;
    ASSERT_EQ(readAll(read, document), 0) << document.dump();
    EXPECT_EQ(read.sequence, written.sequence);
    EXPECT_EQ(read.nested, written.nested);
    EXPECT_EQ(read.set, written.set);
    EXPECT_EQ(read.map, written.map);
}

template <typename... E>
void expectRoundTrips(vxconfig::TypeList<E...>)
{
    (expectRoundTrip(vxconfig::TypeTag<E>{}), ...);
}

// Reads a section from members that are empty but for the one given.
template <typename E>
int readMember(ContainerSection<E>& section, const std::string& key, const std::string& value)
{
    // The four members must be present, because an absent one ends the read with -10002. A
    // successful call therefore reads the other fields too, from empty containers.
    json document = {{"sequence", json::array()}, {"nested", json::array()}, {"set", json::array()}, {"map", json::object()}};
    document[key] = json::parse(value);
    return readAll(section, document);
}

// Turns the exception of a read into its text. Without one, the fixed answer makes the failed
// match readable; the return code of the read is not looked at.
std::string refusal(const std::function<void()>& read)
{
    try {
        read();
    } catch (const json::type_error& error) {
        return error.what();
    }
    return "nothing raised";
}

using ContainerTest = VisionTest;

TEST_F(ContainerTest, EveryContainerTypeReadsBackWhatWasWritten)
{
    // Uses the library's own type list, so a type added there is tested as soon as sample() can
    // produce it.
    expectRoundTrips(vxconfig::ElementTypes{});
}

TEST_F(ContainerTest, ElementsConvertByTheRulesOfTheirType)
{
    ContainerSection<int> ints;
    // The repeated 3 is no error; the set keeps one.
    EXPECT_EQ(readMember(ints, "set", "[3, 1, 3, 2]"), 0);
    EXPECT_EQ(ints.set, (std::set<int>{1, 2, 3}));
    // Fractions are cut towards zero, 2.9 to 2 and -2.9 to -2, and true counts as 1.
    EXPECT_EQ(readMember(ints, "sequence", "[2.9, -2.9, true]"), 0);
    EXPECT_EQ(ints.sequence, (std::vector<int>{2, -2, 1}));

    ContainerSection<unsigned char> bytes;
    // Values outside the range wrap modulo 256: 300 becomes 44 and -1 becomes 255.
    EXPECT_EQ(readMember(bytes, "sequence", "[300, -1]"), 0);
    EXPECT_EQ(bytes.sequence, (std::vector<unsigned char>{44, 255}));

    ContainerSection<double> doubles;
    EXPECT_EQ(readMember(doubles, "nested", "[[1, 2], [], [3]]"), 0);
    EXPECT_EQ(doubles.nested, (std::vector<std::vector<double>>{{1, 2}, {}, {3}}));

    // A boolean counts as a number for long and unsigned long, never for the 64-bit-only types.
    ContainerSection<long> longs;
    EXPECT_EQ(readMember(longs, "sequence", "[true, false]"), 0);
    EXPECT_EQ(longs.sequence, (std::vector<long>{1, 0}));
    ContainerSection<unsigned long> unsignedLongs;
    EXPECT_EQ(readMember(unsignedLongs, "map", R"({"a": true})"), 0);
    EXPECT_EQ(unsignedLongs.map.at("a"), 1u);

    ContainerSection<long long> longLongs;
    ContainerSection<unsigned long long> unsignedLongLongs;
    ContainerSection<std::string> strings;
    // The lambdas hold the sections by reference and run when the loop calls refusal(), so the
    // sections must outlive the table.
    const struct
    {
        std::function<void()> read;
        const char* message;
    } refused[] = {
        {[&] { readMember(longLongs, "sequence", "[true]"); }, "type must be number, but is boolean"},
        {[&] { readMember(unsignedLongLongs, "set", "[false]"); }, "type must be number, but is boolean"},
        {[&] { readMember(doubles, "sequence", "[true]"); }, "type must be number, but is boolean"},
        {[&] { readMember(doubles, "nested", "[1, 2]"); }, "type must be array, but is number"},
        {[&] { readMember(strings, "map", "[]"); }, "type must be object, but is array"},
        {[&] { readMember(strings, "sequence", "{}"); }, "type must be array, but is object"},
        {[&] { readMember(strings, "set", "null"); }, "type must be array, but is null"},
        {[&] { readMember(strings, "sequence", "[1]"); }, "type must be string, but is number"},
        {[&] { readMember(ints, "sequence", R"(["1"])"); }, "type must be number, but is string"},
    };
    for (const auto& row : refused)
        EXPECT_THAT(refusal(row.read), HasSubstr(row.message));
}

TEST_F(ContainerTest, FailingElementLeavesTheFieldAsItWas)
{
    startLog("WARN");
    ContainerSection<short> shorts;
    // The 7 is there to be kept: the read below converts 1 and then fails at "two", and neither
    // the 1 nor an empty list may appear in the field.
    shorts.sequence = {7};
    EXPECT_THROW(readMember(shorts, "sequence", R"([1, "two", 3])"), json::type_error);
    EXPECT_EQ(shorts.sequence, (std::vector<short>{7}));
    // An empty array is a valid value and clears the field, unlike an absent one.
    EXPECT_EQ(readMember(shorts, "sequence", "[]"), 0);
    EXPECT_TRUE(shorts.sequence.empty());
    EXPECT_EQ(readAll(shorts, json::parse(R"({"Sequence": []})")), -10002) << "names match case";
    EXPECT_THAT(readFile("logAutoFocusing.log"), HasSubstr("STATUS_CONFIGURATION_ERROR_FIELD_MISSING_IN_JSON"));
}

TEST_F(ContainerTest, WrittenFormsKeepSignsOrderAndWidth)
{
    ContainerSection<signed char> chars;
    // signed char is a character type, yet 65 must be written as a number and not as "A".
    chars.sequence = {-5, 65};
    chars.nested = {{}, {}};
    // Keys are ordered by their bytes, so "B" (66) comes before "a" (97).
    chars.map = {{"b", 1}, {"a", 2}, {"B", 3}};
    json written = writeAll(chars);
    EXPECT_EQ(written["sequence"].dump(), "[-5,65]");
    EXPECT_EQ(written["nested"].dump(), "[[],[]]");
    // The set was not filled; it is still written, as reading requires the member.
    EXPECT_EQ(written["set"].dump(), "[]");
    EXPECT_EQ(written["map"].dump(), R"({"B":3,"a":2,"b":1})");

    ContainerSection<bool> flags;
    flags.set = {true, false};
    EXPECT_EQ(writeAll(flags)["set"].dump(), "[false,true]");
    ContainerSection<unsigned long long> big;
    // The largest 64-bit unsigned value, which a detour through a signed integer or a double would
    // change.
    big.sequence = {18446744073709551615ull};
    EXPECT_EQ(writeAll(big)["sequence"].dump(), "[18446744073709551615]");
    ContainerSection<float> floats;
    // JSON numbers are written as double, so the digits are those of the float nearest to 0.1
    // after widening.
    floats.sequence = {0.1f};
    EXPECT_EQ(writeAll(floats)["sequence"].dump(), "[0.10000000149011612]");

    // The key already holds text: the writer must replace it, not append to it or fail.
    json replaced = {{"sequence", "text"}};
    vxconfig::setSeqContainerPropertyToJsonObj_<signed char>("sequence", rttr::variant(chars.sequence), replaced);
    EXPECT_EQ(replaced.dump(), R"({"sequence":[-5,65]})");
}

} // namespace

// Runs during static initialisation, before the tests; without it the walks would not find the
// four fields.
RTTR_REGISTRATION
{
    registerSections(vxconfig::ElementTypes{});
}
