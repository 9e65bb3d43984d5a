#pragma once
// The pictures of a project's image shapes, decoded and processed ahead on any thread, so that
// building the shapes on the GUI thread does not wait for the pixel work. While a Scope lives,
// VgImage::fromJson on that thread takes the pictures prepared for its JSON instead of
// decoding them again.
#include <QJsonArray>
#include <QJsonObject>
#include <QList>

#include <memory>
#include <utility>

class VgImagePrivate;

class VgImagePreload
{
public:
    VgImagePreload();
    ~VgImagePreload();
    VgImagePreload(const VgImagePreload&) = delete;
    VgImagePreload& operator=(const VgImagePreload&) = delete;

    // Decodes every image of a list of shape JSON elements, members of groups included.
    void decodeShapes(const QJsonArray& shapes);
    // The pictures prepared for exactly this image JSON, handed over once; none otherwise.
    std::unique_ptr<VgImagePrivate> take(const QJsonObject& element);

    // The preload of the scope alive on this thread, or none.
    static VgImagePreload* current();

    class Scope
    {
    public:
        explicit Scope(VgImagePreload* preload);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        VgImagePreload* previous;
    };

private:
    QList<std::pair<QJsonObject, std::shared_ptr<VgImagePrivate>>> prepared;
};
