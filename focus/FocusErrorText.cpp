#include "focus/FocusErrorText.h"

#include <QHash>

namespace vg::focus {

QString mcuErrorText(int code)
{
    static const QHash<int, QString> table{
        {1003301, QStringLiteral("接口超时：媒体服务接口超时")},
        {1003302, QStringLiteral("接口超时：配置管理服务接口超时")},
        {1003303, QStringLiteral("接口超时：设备管理服务接口超时")},
        {1003304, QStringLiteral("接口超时：报警服务接口超时")},
        {1003305, QStringLiteral("使用Jog命令时没有运动到目标位置")},
        {1003306, QStringLiteral("控制相机曝光失败")},
        {1003307, QStringLiteral("未检测到对焦指示光斑")},
        {1003308, QStringLiteral("摄像头捕获照片异常")},
        {1003309, QStringLiteral("离线自动对焦未知异常")},
        {1003310, QStringLiteral("离线自动对焦机器防护罩未关闭")},
        {1001601, QStringLiteral("已触发硬限位。机器位置可能因突然停止而丢失。强烈建议重新定位。")},
        {1001603, QStringLiteral("运动过程中重置。机器位置可能因突然停止而丢失。强烈建议重新归位。")},
    };
    const auto it = table.constFind(code);
    return it != table.constEnd() ? *it : QStringLiteral("未知错误码：%1").arg(code);
}

} // namespace vg::focus
