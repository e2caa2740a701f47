/*
 * Runs the kits' own registration functions first, then binds the touch components' fields by
 * name, so that reflection reaches them through member pointers.
 */
#include "sdk/SdkTypes.h"

#include "engine/data/Reflection.h"
#include "engine/ui/UIRect.h"
#include "sdk/ads/OverlayStyle.h"
#include "sdk/fpc/FirstPersonController.h"
#include "sdk/fpc/FpcTypes.h"
#include "sdk/remoteconfig/RemoteConfigRules.h"
#include "sdk/touch/TouchControls.h"
#include "sdk/touch/TouchJoystick.h"
#include "sdk/touch/TouchLookArea.h"

namespace sdk {

void RegisterSdkTypes() {
    using engine::Reflect;
    RegisterFpcTypes();
    AddRemoteConfigRules();
    RegisterOverlayStyle();

    // The quoted names are independent of the C++ members: renaming a member leaves the name known
    // to reflection as it was.
    Reflect<TouchControls>("TouchControls").Field("controller", &TouchControls::controller);
    Reflect<TouchJoystick>("TouchJoystick")
        .Field("knob", &TouchJoystick::knob)
        .Field("radius", &TouchJoystick::radius)
        .Field("deadZone", &TouchJoystick::deadZone);
    Reflect<TouchLookArea>("TouchLookArea").Field("dragScale", &TouchLookArea::dragScale);
}

}  // namespace sdk
