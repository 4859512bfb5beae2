// The bars beside a scaled logical picture lie outside its viewport: to clear them or
// cover them with the side pictures, the whole drawable becomes the viewport for a
// moment, and then the picture's again.
#pragma once

// The whole drawable as the viewport, origin at its corner; the picture's is kept.
void ResetVRViewport();
// Back to the viewport and origin kept by ResetVRViewport.
void RestoreVRViewPort();
// Clears the picture and the bars beside it.
void CLSWidescreen();
