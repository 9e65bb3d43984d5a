#pragma once
// A two-dimensional vector of doubles; equality is within 1e-6 per component.
#include "GraphicsExport.h"

#include <vector>

namespace graphics {

class GRAPHICS_EXPORT Vec2d
{
public:
    Vec2d() = default;
    Vec2d(double x, double y);
    // (p[0], p[1]) from a plain point of exactly two values, else (0, 0).
    explicit Vec2d(const std::vector<double>& point);

    void assign(const Vec2d& other);
    void assign(double x, double y);
    void assign(const std::vector<double>& point);

    bool operator==(const Vec2d& other) const;
    bool operator!=(const Vec2d& other) const;
    Vec2d operator+(const Vec2d& other) const;
    Vec2d operator-(const Vec2d& other) const;
    Vec2d operator*(double factor) const;
    Vec2d operator/(double divisor) const;
    Vec2d& operator+=(const Vec2d& other);
    Vec2d& operator-=(const Vec2d& other);
    Vec2d& operator*=(double factor);
    Vec2d& operator/=(double divisor);

    double dot(const Vec2d& other) const;
    // The z component of the three-dimensional cross product.
    double cross(const Vec2d& other) const;
    double norm() const;
    bool isZero(double tolerance) const;
    // (0, 0) when the norm is below the tolerance.
    Vec2d normalize(double tolerance) const;
    // Turned by the angle in radians.
    Vec2d rotate(double angle) const;
    std::vector<double> toPlainPoint() const;

    double x = 0;
    double y = 0;
};

} // namespace graphics
