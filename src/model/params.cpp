/*
 * Defines one parameter set and one motion state with program-wide lifetime.
 */
#include "model/params.h"

TRichagParams RichagParams;
TRichagState RichagState;
