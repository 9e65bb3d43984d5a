#include "focus/Q7ProFocusCalib.h"

#include "focus/FocusErrorText.h"

#include "app/shell/ItemAnnouncer.h"

Q7ProFocusCalib::Q7ProFocusCalib(QObject* parent)
    : FocusCalibController(Flavor{{0, 3, 6, 9, 12, 15}, 300, true}, parent)
{
    ItemAnnouncer::instance().announce(this);
}

void Q7ProFocusCalib::setExposure(const QString& Exposure)
{
    if (sendExposure(Exposure))
        turnOffLight();
}

void Q7ProFocusCalib::turnOffLight()
{
    switchLightOff({});
}

QString Q7ProFocusCalib::focusFailureText(int code, int result) const
{
    return tr("自动对焦失败errorCode %1,").arg(code) + vg::focus::mcuErrorText(result);
}

QString Q7ProFocusCalib::text(Text id) const
{
    switch (id) {
    case Text::ExposureOutOfRange:
        return QStringLiteral("请输入1~1000");
    case Text::ExposureSet:
        return QStringLiteral("设置曝光成功");
    case Text::ExposureFailed:
        return QStringLiteral("设置曝光度失败: %1 (Code: %2)");
    case Text::LightOff:
        return QStringLiteral("关灯成功");
    case Text::LightOffFailed:
        return QStringLiteral("关灯失败: %1 (Code: %2)");
    case Text::PhotoTaken:
        return QStringLiteral("拍照成功");
    case Text::PhotoFailed:
        return QStringLiteral("拍照失败: %1 (Code: %2)");
    case Text::SpotFound:
        return QStringLiteral("标定成功");
    case Text::SpotMissing:
        return QStringLiteral("未检测到光斑");
    case Text::SpotReadError:
        return QStringLiteral("读取配置文件错误");
    case Text::SpotCorrectionError:
        return QStringLiteral("去畸变错误");
    case Text::SpotException:
    case Text::FitException:
        return QStringLiteral("代码异常");
    case Text::SpotOther:
        return QStringLiteral("未知异常");
    case Text::SlotUnmeasured:
        return QStringLiteral("请先完成所有厚度的标定");
    case Text::FitDone:
        return QStringLiteral("生成标定文件成功");
    case Text::FitErrorTooLarge:
        return QStringLiteral("拟合误差过大");
    case Text::FitReadError:
        return QStringLiteral("读取配置参数错误");
    case Text::FitOther:
        return QStringLiteral("标定失败:(Code: %1)");
    case Text::UploadDone:
        return QStringLiteral("上传成功");
    case Text::UploadFailed:
        return QStringLiteral("上传失败");
    case Text::FocusDone:
        return QStringLiteral("请通过机器屏幕的Z轴移动，配合多级定焦条，来调整定焦效果！");
    case Text::FocusZFailed:
        return QStringLiteral("获取对焦后的Z轴值失败！");
    case Text::CompensationDone:
        return QStringLiteral("YML补偿成功");
    case Text::CompensationFailed:
        return QStringLiteral("YML补偿失败(Code: %1)");
    case Text::CompensationBeforeFocus:
        return QStringLiteral("请先在线对焦");
    case Text::InvalidSlot:
        return QStringLiteral("无效的标定序号");
    case Text::InvalidThickness:
        return QStringLiteral("非法输入");
    case Text::NoEngraver:
        return QStringLiteral("当前设备为空");
    case Text::EngraverNotReady:
        return QStringLiteral("设备连接未初始化");
    case Text::PhotoUnreadable:
        return QStringLiteral("转成cv::Mat失败");
    case Text::PhotoNotSaved:
        return QStringLiteral("不能保存图片%1");
    case Text::CalibrationFileMissing:
        return QStringLiteral("标定文件offlineAutoFocus.yml不存在");
    case Text::CalibrationFileUnreadable:
        return QStringLiteral("标定文件offlineAutoFocus.yml打开失败");
    case Text::FocusRunning:
        return QStringLiteral("对焦任务正在执行中，请稍候...");
    case Text::ZReadFailed:
        return QStringLiteral("读取当前Z轴失败!");
    }
    return {};
}
