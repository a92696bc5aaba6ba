#pragma once

#include "ReceiveRig.h"
#include "SimProcess.h"
#include "device/CCommSpacesManage.h"
#include "device/CDeviceComm.h"
#include "support/PortalTime.h"

#include <QByteArray>
#include <QFile>

// Bytes into the window's own device link as reads of its serial port, through the real line
// cutting, codec, device protocol and data model: the test thread stands in for the
// communication thread, so no simulated transponder is needed.
class CWindowDeviceFeed
{
public:
    explicit CWindowDeviceFeed(CDeviceComm& device)
        : m_device(device)
    {
        m_device.adoptLink(&m_link);
        m_device.connectSetup();
        // Open, as a port that opened.
        m_link.updateConnected();
    }
    ~CWindowDeviceFeed() { m_device.adoptLink(nullptr); }
    CWindowDeviceFeed(const CWindowDeviceFeed&) = delete;
    CWindowDeviceFeed& operator=(const CWindowDeviceFeed&) = delete;

    // The body ("$GPGSV,...") closed with "*", its checksum and CR LF, summed here rather than
    // by the codec under test.
    static QByteArray closed(const QByteArray& body)
    {
        unsigned sum = 0;
        for (int i = 1; i < body.size(); ++i)
            sum ^= uint8_t(body[i]);
        return body + '*' + QByteArray::number(sum, 16).toUpper().rightJustified(2, '0') + "\r\n";
    }

    void receive(const QByteArray& bytes) { m_link.rxPackageProc(bytes, false); }

    // The sentences the window queued go out, one each link spacing on the codec clock from the
    // given millisecond, until the last ticket taken has gone.
    // False when they have not all gone within a hundred spacings.
    bool sendQueued(uint64_t lastTicket, uint64_t fromMs)
    {
        constexpr int StepsMax = 100;
        uint64_t ms = fromMs;
        for (int step = 0; step < StepsMax && m_link.txTicketDone() < lastTicket; ++step) {
            Portal::Time::SetFakeClock(ms);
            m_link.txPackageSender();
            ms += CCommSpacesManage::SentenceSpacingMs;
        }
        return m_link.txTicketDone() >= lastTicket;
    }

    // The window's queries go out as sendQueued sends them, and the device answers the version
    // query among them as the simulated Q-375 does. False when they do not all go.
    bool answerVersionQuery(uint64_t lastTicket, uint64_t fromMs)
    {
        constexpr int Q375 = 2;
        QFile replies(TestEnv::SimProcess::repliesPath(Q375));
        if (!sendQueued(lastTicket, fromMs) || !replies.open(QIODevice::ReadOnly))
            return false;
        receive(replies.readLine().trimmed() + "\r\n");
        return true;
    }

private:
    CDeviceComm& m_device;
    ReceiveRig::CLink m_link;
};
