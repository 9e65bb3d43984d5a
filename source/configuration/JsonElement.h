/*
 * Converts single values between JSON and C++ and builds the vector, nested vector, set and map
 * conversions on top. Reading runs from a container function down to elementFromJson, where a
 * value of the wrong kind throws through refuseKind, so a half-read container is never returned.
 * Writing runs the same way down to elementToJson. ElementTypes and untilFailure let a caller try
 * a template on one type after another when the field's type is known only at run time.
 */
#pragma once
// Conversions between JSON values and the fourteen element types a configuration field or
// container may hold. Booleans count as numbers for every type but long long, unsigned long long
// and double, whatever the platform's own integer types are; a value of the wrong kind raises
// the JSON library's type error 302.
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace vxconfig {

// Holds no data; an instance is passed only so that untilFailure can deduce the types.
template <typename... T>
struct TypeList
{
};
// Hands a type to a generic lambda as an empty value; the lambda reads it back with
// decltype(tag)::type, and no T is constructed.
template <typename T>
struct TypeTag
{
    using type = T;
};

using ElementTypes = TypeList<signed char, short, int, long, long long, unsigned char, unsigned short, unsigned int,
    unsigned long, unsigned long long, float, double, bool, std::string>;

// Calls visit(TypeTag<T>{}) for each type in order until one returns a non-zero code.
template <typename Visit, typename... T>
int untilFailure(TypeList<T...>, Visit&& visit)
{
    int code = 0;
    // The fold over && stops at the first non-zero code: visits giving 0, 0, 5 return 5 and a
    // fourth is not made. If no visit stops it, the code is 0.
    static_cast<void>((((code = visit(TypeTag<T>{})) == 0) && ...));
    return code;
}

// Marked noreturn because callers carry on below it as if the kind had been checked.
[[noreturn]] inline void refuseKind(const char* expected, const nlohmann::json& value)
{
    throw nlohmann::json::type_error::create(302, std::string("type must be ") + expected + ", but is " + value.type_name(), &value);
}

// A fraction is cut toward zero; a value beyond the 64-bit range saturates before narrowing.
template <typename T>
T integerFromFloating(double value)
{
    const double cut = std::trunc(value);
    // Values from 2^63 up fit only the unsigned 64-bit type, so unsigned targets take this path.
    // The limit literal rounds to 2^64 as a double, hence >=: casting a double that is out of
    // range is undefined.
    if (std::is_unsigned_v<T> && cut >= 9223372036854775808.0)
        return static_cast<T>(cut >= 18446744073709551615.0 ? std::numeric_limits<std::uint64_t>::max() : static_cast<std::uint64_t>(cut));
    if (cut >= 9223372036854775807.0)
        return static_cast<T>(std::numeric_limits<std::int64_t>::max());
    if (cut <= -9223372036854775808.0)
        return static_cast<T>(std::numeric_limits<std::int64_t>::min());
    // Saturation is to 64 bits, not to T, so smaller types still wrap: 300.7 read as unsigned char
    // is cut to 300 and becomes 44.
    return static_cast<T>(static_cast<std::int64_t>(cut));
}

template <typename T>
T elementFromJson(const nlohmann::json& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        // Numbers are refused here, so 0 and 1 do not stand for false and true.
        if (!value.is_boolean())
            refuseKind("boolean", value);
        return value.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string())
            refuseKind("string", value);
        return value.get_ref<const std::string&>();
    } else {
        constexpr bool numbersOnly = std::is_same_v<T, long long> || std::is_same_v<T, unsigned long long> || std::is_same_v<T, double>;
        // A boolean read as int gives 1 or 0. For the three numbersOnly types it passes the number
        // tests unmatched and ends in refuseKind.
        if (value.is_boolean() && !numbersOnly)
            return static_cast<T>(value.get<bool>() ? 1 : 0);
        // Must come before the signed test, which is also true for unsigned values:
        // 18446744073709551615 read as double would otherwise pass through int64 and come out as
        // -1.
        if (value.is_number_unsigned())
            return static_cast<T>(value.get<std::uint64_t>());
        if (value.is_number_integer())
            return static_cast<T>(value.get<std::int64_t>());
        if (!value.is_number_float())
            refuseKind("number", value);
        if constexpr (std::is_floating_point_v<T>)
            return static_cast<T>(value.get<double>());
        else
            return integerFromFloating<T>(value.get<double>());
    }
}

// Integers keep their sign class (an 8-bit element is a number, never a character); a float is
// widened to double.
template <typename T>
nlohmann::json elementToJson(const T& element)
{
    // The order of the branches matters: bool is an unsigned type to the traits and would be
    // written as 1 or 0, and floating types count as signed and would lose their fraction.
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>)
        return nlohmann::json(element);
    else if constexpr (std::is_floating_point_v<T>)
        return nlohmann::json(static_cast<double>(element));
    else if constexpr (std::is_signed_v<T>)
        return nlohmann::json(static_cast<std::int64_t>(element));
    else
        return nlohmann::json(static_cast<std::uint64_t>(element));
}

template <typename T>
std::vector<T> sequenceFromJson(const nlohmann::json& value)
{
    if (!value.is_array())
        refuseKind("array", value);
    std::vector<T> sequence;
    sequence.reserve(value.size());
    for (const nlohmann::json& element : value)
        sequence.push_back(elementFromJson<T>(element));
    return sequence;
}

// Each row is read on its own, so rows may differ in length; a row that is no array throws.
template <typename T>
std::vector<std::vector<T>> nestedSequenceFromJson(const nlohmann::json& value)
{
    if (!value.is_array())
        refuseKind("array", value);
    std::vector<std::vector<T>> rows;
    rows.reserve(value.size());
    for (const nlohmann::json& row : value)
        rows.push_back(sequenceFromJson<T>(row));
    return rows;
}

// Duplicates collapse after conversion and the order becomes the set's own: [3, 1, 3] gives {1,
// 3}, and 1.2 and 1.9 read as int leave a single 1.
template <typename T>
std::set<T> setFromJson(const nlohmann::json& value)
{
    if (!value.is_array())
        refuseKind("array", value);
    std::set<T> set;
    for (const nlohmann::json& element : value)
        set.insert(elementFromJson<T>(element));
    return set;
}

template <typename T>
std::map<std::string, T> mapFromJson(const nlohmann::json& value)
{
    if (!value.is_object())
        refuseKind("object", value);
    std::map<std::string, T> map;
    for (const auto& member : value.items())
        map.emplace(member.key(), elementFromJson<T>(member.value()));
    return map;
}

template <typename Range>
nlohmann::json arrayToJson(const Range& range)
{
    // Starts as an array so that an empty range is written as [] and not as null, which the
    // readers would refuse.
    nlohmann::json array = nlohmann::json::array();
    for (const auto& element : range)
        array.push_back(elementToJson<typename Range::value_type>(element));
    return array;
}

template <typename T>
nlohmann::json nestedArrayToJson(const std::vector<std::vector<T>>& rows)
{
    nlohmann::json array = nlohmann::json::array();
    for (const std::vector<T>& row : rows)
        array.push_back(arrayToJson(row));
    return array;
}

template <typename T>
nlohmann::json mapToJson(const std::map<std::string, T>& map)
{
    // Starts as an object for the same reason: an empty map must come out as {} for mapFromJson to
    // accept it.
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, element] : map)
        object[key] = elementToJson<T>(element);
    return object;
}

} // namespace vxconfig
