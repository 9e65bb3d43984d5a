/*
 * Gives QML the same networked-model rule that C++ uses, through a single instance that the QML
 * engine asks for on first use and then owns.
 */
#include "device/models/EngraverModels.h"

#include "device/models/EDeviceType.h"

#include <QQmlEngine>

namespace vg::device {

bool EngraverModels::isNetworked(int type) const
{
    return isNetworkedModel(type);
}

void EngraverModels::registerQml()
{
    qmlRegisterSingletonType<EngraverModels>("org.Vg.qml", 1, 0, "EngraverModels",
                                             [](QQmlEngine*, QJSEngine*) -> QObject* { return new EngraverModels; });
}

} // namespace vg::device
