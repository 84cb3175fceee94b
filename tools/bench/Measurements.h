#pragma once

/// How long each measurement runs. The brief plan only proves that all of them work.
struct Plan {
    int Fights = 5;
    double HourSeconds = 3600;
    int ManyPieces = 1000, FewPieces = 50;
    /// Entering the game is measured with this many pieces and with ten times as many.
    int EntryPieces = 1000;
    int ScrollStrokes = 6;
    int LayerFrames = 300;

    static Plan Brief() {
        return {
            .Fights = 0, .HourSeconds = 5, .ManyPieces = 60, .EntryPieces = 30, .ScrollStrokes = 1, .LayerFrames = 5};
    }
};

void MeasureFirstFrame();
void MeasureFight(const Plan& plan);
void MeasureIdle(const Plan& plan);
void MeasureBag(const Plan& plan);
void MeasureEntry(const Plan& plan);
