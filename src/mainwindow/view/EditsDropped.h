#pragma once

// What the Configuration page's first fill for a device session did with the user's changes.
enum EDITS_DROPPED
{
    EDITS_NONE,
    // The same unit read anew: its model and serial number as before.
    EDITS_SAME_DEVICE,
    EDITS_OTHER_DEVICE,
};
