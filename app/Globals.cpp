/*
 * Defines the globals that screens share, and one function that sets them all to zero.
 */
#include "app/Globals.h"

int deviceCheck = 0;
int Drink_Index = 0;
int Temprature_Indesx = 0;
int Mosckito_Index = 0;
int Fruit_Index = 0;
int Fish_Catch_Index_FirstTime = 0;

void resetSharedGlobals() {
    deviceCheck = Drink_Index = Temprature_Indesx = Mosckito_Index = 0;
    Fruit_Index = Fish_Catch_Index_FirstTime = 0;
}
