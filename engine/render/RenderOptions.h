#pragma once
// How expensive a frame may be; the quality levels pick these.

namespace engine {

struct RenderOptions {
    // The 3D scene is drawn at this fraction of the window and scaled up; the UI stays sharp.
    float renderScale = 1;
    // When frames run long the scale may drop as far as this, and comes back up with room
    // (DynamicRenderScale); 0, or not below renderScale: it stays fixed.
    float dynamicScaleFloor = 0;
    // Times the scene's exposure: a level that leaves out shadows is exposed a little down to look
    // as bright overall as the others.
    float exposure = 1;
    // Samples per pixel for edge smoothing; 0 or 1 for none.
    int msaaSamples = 0;
    // Edges smoothed on the finished picture instead: far cheaper than samples on a software renderer.
    bool fxaa = false;
    bool shadows = true;
    int shadowMapSize = 1024;
    // Filtered shadow-map compares per pixel: 1 gives a hard edge, more a softer one.
    int shadowTaps = 1;
    // The sky's clouds (a texture fetch for every pixel of sky).
    bool clouds = true;
    // Bright parts (lamps, lit windows, the sun) bleed a soft glow.
    bool bloom = false;
    // Most texels one texture sample may average along a slanted surface (1: plain mipmapping).
    float anisotropy = 1;
    // Models' mipmapped textures blend the two nearest mip levels (trilinear). Off, the nearer
    // one alone: the palette atlases' flat swatches look the same, for fewer texel reads.
    bool blendMipLevels = true;
    // Parts whose bounding radius over their distance is below this are not drawn (a few
    // pixels at most), nor shadows cast by parts below `minShadowSize` (a speck in the map).
    float minDrawSize = 0;
    float minShadowSize = 0;
};

}  // namespace engine
