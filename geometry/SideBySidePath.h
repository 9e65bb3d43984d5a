#pragma once
// One path made of many added side by side (QPainterPath::addPath, in order). With many to come
// and a second processor free, the adding runs on a thread of its own while the caller still
// prepares the next ones; the path is the same either way.
#include <QPainterPath>

#include <memory>

struct SideBySidePathPrivate;

class SideBySidePath
{
public:
    // expected: how many paths are to come.
    explicit SideBySidePath(int expected);
    ~SideBySidePath();
    SideBySidePath(const SideBySidePath&) = delete;
    SideBySidePath& operator=(const SideBySidePath&) = delete;

    // path is read as it is until take() returns: it must neither change nor go until then.
    void add(const QPainterPath& path);
    // The path of all added so far; nothing more is added after it.
    QPainterPath take();

private:
    std::unique_ptr<SideBySidePathPrivate> d;
};
