#pragma once
// State that outlives one screen: the shared globals (zero when the process
// starts) and the settings keys.

extern int deviceCheck;                 // bedtime step 0..10
extern int Drink_Index;                 // drink last chosen in the kitchen: 1 syrup, 3 juice
extern int Temprature_Indesx;           // next thermometer reading of the check-up: 1, 2, 3
extern int Mosckito_Index;              // 1 once the first mosquito has been swatted
extern int Fruit_Index;                 // fruit chosen on the juice screen, 1..6
extern int Fish_Catch_Index_FirstTime;  // 0 until the first fish is hooked

namespace keys {
inline constexpr const char* SoundOn = "SoundOn";
inline constexpr const char* Total_Coin = "Total_Coin";
inline constexpr const char* Level_Index = "Level_Index";
inline constexpr const char* JuiceYes = "JuiceYes";
inline constexpr const char* MilkYes = "MilkYes";
inline constexpr const char* SyrupYes = "SyrupYes";
}  // namespace keys

// Back to their values at process start (a fresh run inside one process).
void resetSharedGlobals();
