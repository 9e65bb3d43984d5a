#pragma once
// Conversions between OpenCV points and plain points ({x, y} as doubles). Points to plain points
// leave exactly two values; plain points to integer points truncate toward zero. The objects are
// data of libraries linked with -Bsymbolic: a program that reads them directly compiles with
// -mno-direct-extern-access, so that it reads the library's object rather than a copy of it.
#include "GraphicsExport.h"

#include <opencv2/core/types.hpp>

#include <cstdint>
#include <functional>
#include <vector>

template <typename T>
using PointToPlainPoint = std::function<int(const cv::Point_<T>&, std::vector<double>&)>;
template <typename T>
using PlainPointToPoint = std::function<int(const std::vector<double>&, cv::Point_<T>&)>;

extern GRAPHICS_EXPORT const PointToPlainPoint<int> cvPoint2iToPlainPoint;
extern GRAPHICS_EXPORT const PointToPlainPoint<std::int64_t> cvPoint2lToPlainPoint;
extern GRAPHICS_EXPORT const PointToPlainPoint<float> cvPoint2fToPlainPoint;
extern GRAPHICS_EXPORT const PointToPlainPoint<double> cvPoint2dToPlainPoint;
extern GRAPHICS_EXPORT const PointToPlainPoint<int> cvPointToPlainPoint;
extern GRAPHICS_EXPORT const PlainPointToPoint<int> plainPointToCVPoint2i;
extern GRAPHICS_EXPORT const PlainPointToPoint<std::int64_t> plainPointToCVPoint2l;
extern GRAPHICS_EXPORT const PlainPointToPoint<float> plainPointToCVPoint2f;
extern GRAPHICS_EXPORT const PlainPointToPoint<double> plainPointToCVPoint2d;
extern GRAPHICS_EXPORT const PlainPointToPoint<int> plainPointToCVPoint;
