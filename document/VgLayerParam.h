#pragma once
// Speed, power and passes of one processing mode of a layer.

struct VgLayerParam
{
    double speed = 0;  // travel speed while working, as handed to the G-code generator
    double power = 0;  // percent of full power
    int workNum = 1;   // number of passes
};
