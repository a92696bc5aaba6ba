/*
 * Lists the serial ports in the combo box, builds a connection profile from the chosen row, and
 * reports a lost link. Each combo row carries display text, with the port's system location as its
 * user data. getGeneralConntProfile maps that location back to the lister's port name when the
 * profile is built. Both profile getters read the combo's current row.
 */
#include "mainwindow/view/CAisConfigurationView.h"

#include "mainwindow/ports/CPortLister.h"
#include "mainwindow/ports/PortOrder.h"
#include "mainwindow/ports/PortSelection.h"
#include "style/ObjPalette.h"
#include "ui_AisConfiguration.h"

#include <QSignalBlocker>
#include <algorithm>

namespace {

// The connection's name field holds 31 characters and its terminator.
constexpr int DeviceNameLimit = 32;

} // namespace

void CAisConfigurationView::refreshSerialPortDisp(bool init)
{
    // The previous row text is passed in so the selection can keep it, and the in-use suffix
    // decorates the rows.
    const SPortSelection selection = BuildPortSelection(m_portLister.availablePorts(), init,
                                                        m_serialPortComboBox.currentText(), m_msgText.inUseSuffix);
    // Blocks the combo's signals while it is emptied and refilled, so handlers never see the
    // passing empty box.
    const QSignalBlocker blocker(m_serialPortComboBox);
    m_serialPortComboBox.clear();
    for (const SPortRow& row : selection.rows)
        m_serialPortComboBox.addItem(row.text, row.systemLocation);
    // If the index is -1, Qt leaves no row chosen.
    m_serialPortComboBox.setCurrentIndex(selection.current);
}

COMM::SCommConntProfile CAisConfigurationView::getConntProfile(int baudIndex) const
{
    return getGeneralConntProfile(COMM::SENSOR_DEVICE_LINK, baudIndex);
}

COMM::SCommConntProfile CAisConfigurationView::getGeneralConntProfile(COMM::SENSOR_DEVICE_T device,
                                                                        int baudIndex) const
{
    const QString text = m_serialPortComboBox.currentText();
    // A name of 32 or more UTF-16 units is dropped. For example, 31 characters are kept, but 32
    // give an empty name.
    const std::u32string name = text.size() < DeviceNameLimit ? text.toStdU32String() : std::u32string();

    COMM::SCommConntProfile profile;
    profile.conntSetting = COMM::BuildConntLink(device, name.c_str(), COMM::PRIMARY_POS_UNDEFINED, true);
    profile.conntSetting.splitLines = true;
    profile.commType = COMM::COMM_TYPE_SERIAL;

    // The row carries the location; the port is opened by the name its lister gives it.
    const QString location = m_serialPortComboBox.currentData(Qt::UserRole).toString();
    QVector<SSerialPortEntry> ports = m_portLister.availablePorts();
    // After sorting, find_if takes the first entry in comNameLessThan order that shares the
    // location.
    std::sort(ports.begin(), ports.end(), comNameLessThan);
    const auto port = std::find_if(ports.cbegin(), ports.cend(), [&location](const SSerialPortEntry& entry) {
        return entry.systemLocation == location;
    });
    // If no listed port has the row's location, the serial config gets an empty name.
    const std::string portName = port != ports.cend() ? port->name.toStdString() : std::string();
    profile.serialConfig = COMM::BuildSerialConfig(portName.c_str(), baudIndex);
    return profile;
}

void CAisConfigurationView::updateLinkLostDisp(const QString& port, std::time_t lostAt, bool mayBeInModuleMode)
{
    // The port fills %1 and the UTC time of day of the loss fills %2, using the module-mode
    // wording when that flag is set.
    m_ui->lblConntStatus->setText(
        (mayBeInModuleMode ? m_msgText.linkLostInModuleMode : m_msgText.linkLost).arg(port, clockText(lostAt)));
    ObjPalette::setConntStatusLabelStyle(m_ui->lblConntStatus, true);
}
