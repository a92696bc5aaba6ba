#include "mainwindow/AisConfiguration.h"

#include "device/CCommSpacesManage.h"
#include "mainwindow/view/CAisConfigurationView.h"

#include <QMessageBox>

void AisConfiguration::checkDevPower()
{
    CDeviceComm& device = m_commSpaces->getDeviceComm();
    CWiFiConfig& wifi = device.getWiFiConfig();
    if (device.getSentenceHandle().getDevDetectState() != DEV_STATE_CONFIG_SHOWN || wifi.powerNoticeShown
        || !device.getSentenceHandle().getShownConfig().wifiModule)
        return;
    // Marked before the box: the refresh ticks go on while it is open, and ask no more.
    wifi.powerNoticeShown = true;
    m_session.powerAnswerAwaited = true;
    const uint32_t generation = m_session.generation;
    const SMsgTextResource& text = m_view->msgText();
    const SMsgBox box{MSG_BOX_INFORMATION, text.information, text.powerSupplyNote, QMessageBox::No | QMessageBox::Ok,
                      QMessageBox::Ok};
    m_boxes.ask(box, [this, generation](int answer) {
        CWiFiConfig& module = m_commSpaces->getDeviceComm().getWiFiConfig();
        // The link was lost, or another device answered, while the box was open: the answer was
        // about a device that is gone, and the next one is asked again.
        if (!module.powerNoticeShown || !isStillShown(generation))
            return;
        m_session.powerAnswerAwaited = false;
        if (answer == QMessageBox::Ok) {
            module.powerConfirmed = true;
            enableConfigDisp();
        } else {
            module.update([](WiFiScope::SCmdProcData& state) { state.mainState = WiFiScope::WIFI_MAIN_POWER_FAIL; });
        }
    });
}
