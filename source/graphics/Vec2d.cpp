/*
 * Implements a vector of two doubles with arithmetic, products, length and rotation. Compound
 * operators are built on the plain ones, which return new vectors, and construction from a list
 * goes through assign. Equality works within a fixed tolerance, while isZero and normalize take
 * theirs from the caller.
 */
#include "Vec2d.h"

#include <cmath>

namespace graphics {

namespace {
constexpr double equalWithin = 1e-6;
}

Vec2d::Vec2d(double xValue, double yValue)
    : x(xValue)
    , y(yValue)
{
}

Vec2d::Vec2d(const std::vector<double>& point)
{
    assign(point);
}

void Vec2d::assign(const Vec2d& other)
{
    *this = other;
}

void Vec2d::assign(double xValue, double yValue)
{
    x = xValue;
    y = yValue;
}

// A list of any other length gives the zero vector and no error: {1, 2, 3} becomes (0, 0).
void Vec2d::assign(const std::vector<double>& point)
{
    if (point.size() == 2)
        assign(point[0], point[1]);
    else
        assign(0, 0);
}

// Not transitive: x values 0, 0.0000008 and 0.0000016 are equal to their neighbours, yet the first
// and last differ. Do not use it where sorting or hashing needs strict equality.
bool Vec2d::operator==(const Vec2d& other) const
{
    return std::abs(x - other.x) < equalWithin && std::abs(y - other.y) < equalWithin;
}

bool Vec2d::operator!=(const Vec2d& other) const
{
    return !(*this == other);
}

Vec2d Vec2d::operator+(const Vec2d& other) const
{
    return Vec2d(x + other.x, y + other.y);
}

Vec2d Vec2d::operator-(const Vec2d& other) const
{
    return Vec2d(x - other.x, y - other.y);
}

Vec2d Vec2d::operator*(double factor) const
{
    return Vec2d(x * factor, y * factor);
}

Vec2d Vec2d::operator/(double divisor) const
{
    return Vec2d(x / divisor, y / divisor);
}

Vec2d& Vec2d::operator+=(const Vec2d& other)
{
    return *this = *this + other;
}

Vec2d& Vec2d::operator-=(const Vec2d& other)
{
    return *this = *this - other;
}

Vec2d& Vec2d::operator*=(double factor)
{
    return *this = *this * factor;
}

Vec2d& Vec2d::operator/=(double divisor)
{
    return *this = *this / divisor;
}

double Vec2d::dot(const Vec2d& other) const
{
    return x * other.x + y * other.y;
}

// The sign tells the turn: (1, 0) with (0, 1) gives 1, the reverse order -1.
double Vec2d::cross(const Vec2d& other) const
{
    return x * other.y - y * other.x;
}

double Vec2d::norm() const
{
    return std::sqrt(x * x + y * y);
}

bool Vec2d::isZero(double tolerance) const
{
    return std::abs(x) < tolerance && std::abs(y) < tolerance;
}

Vec2d Vec2d::normalize(double tolerance) const
{
    const double length = norm();
    // The length test keeps a near-zero length out of the divisor; (3, 4) has length 5 and gives
    // (0.6, 0.8).
    return length < tolerance ? Vec2d() : Vec2d(x / length, y / length);
}

// The angle is in radians; a quarter turn takes (1, 0) to (0, 1), up to rounding.
Vec2d Vec2d::rotate(double angle) const
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return Vec2d(x * c - y * s, x * s + y * c);
}

std::vector<double> Vec2d::toPlainPoint() const
{
    return {x, y};
}

} // namespace graphics
