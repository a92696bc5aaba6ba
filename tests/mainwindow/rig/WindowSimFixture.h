#pragma once

#include "resources/ResourceCollections.h"

#include "LogCapture.h"
#include "WiFiRestTicker.h"
#include "WindowSimRig.h"

#include <memory>

// The window on the simulated transponder, ticked through its Wi-Fi jobs, and a user who answers
// every message box: what a window test keeps from one row to the next.
class WindowSimFixture
{
public:
    WindowSimRig rig;
    WiFiRestTicker ticks{rig};
    std::unique_ptr<BoxAnswerer> boxes;

    // Once, before the first row.
    void startCase()
    {
        Resources::registerCollections();
        LogCapture::start();
        boxes = std::make_unique<BoxAnswerer>();
    }

    // After each row: the link no longer waited for, the window and the simulator gone, the boxes
    // forgotten. False when the simulator did not end cleanly.
    [[nodiscard]] bool endRow()
    {
        ticks.release();
        const bool ended = rig.stop();
        boxes->reset();
        return ended;
    }
};
