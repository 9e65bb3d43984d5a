/*
 * Prepares image pictures ahead of shape building and hands them over by JSON. decodeShapes walks
 * the elements, runs the decode, process and show steps on each image and keeps the result beside
 * its JSON. A Scope then makes the preload current on its own thread, where take gives each entry
 * away once. The Scope holds a bare pointer, so the preload must outlive it.
 */
#include "document/VgImagePreload.h"

#include "document/VgImagePrivate.h"

namespace vgimagepreload_detail {

thread_local VgImagePreload* currentPreload = nullptr;

} // namespace vgimagepreload_detail

VgImagePreload::VgImagePreload() = default;
VgImagePreload::~VgImagePreload() = default;

void VgImagePreload::decodeShapes(const QJsonArray& shapes)
{
    for (const QJsonValue& value : shapes) {
        const QJsonObject element = value.toObject();
        const QString type = element.value(QStringLiteral("shape")).toObject().value(QStringLiteral("type")).toString();
        if (type == QLatin1String("VgGroup")) {
            decodeShapes(element.value(QStringLiteral("originShapes")).toArray());
        } else if (type == QLatin1String("Image")) {
            // The order matters: processing reads the decoded source, and the shown picture may be
            // the processed one. A failed step is not checked, so its entry is still kept.
            auto pictures = std::make_shared<VgImagePrivate>();
            pictures->readJson(element);
            pictures->decodeSource();
            pictures->processPictures();
            pictures->updateShow();
            prepared.append({element, std::move(pictures)});
        }
    }
}

std::unique_ptr<VgImagePrivate> VgImagePreload::take(const QJsonObject& element)
{
    // Equal JSON may occur twice; each call removes one entry, so duplicates are served in turn.
    for (int i = 0; i < prepared.size(); ++i) {
        if (prepared.at(i).first != element)
            continue;
        auto pictures = std::make_unique<VgImagePrivate>(std::move(*prepared.at(i).second));
        prepared.removeAt(i);
        return pictures;
    }
    return nullptr;
}

VgImagePreload* VgImagePreload::current()
{
    return vgimagepreload_detail::currentPreload;
}

VgImagePreload::Scope::Scope(VgImagePreload* preload)
    : previous(vgimagepreload_detail::currentPreload)
{
    vgimagepreload_detail::currentPreload = preload;
}

VgImagePreload::Scope::~Scope()
{
    // Restoring the earlier pointer rather than null lets scopes nest.
    vgimagepreload_detail::currentPreload = previous;
}
