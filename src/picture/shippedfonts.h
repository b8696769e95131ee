// The fonts the drawings name, carried beside the program where the system may lack them (a
// Windows PC has no "Liberation Sans"): every font file in the "fonts" folder beside the
// executable is added to the application's fonts. Without that folder nothing changes.
#pragma once

// Adds the fonts; call once the application object exists. Returns how many files were added.
int AddFontsBesideProgram();
