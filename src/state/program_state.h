// The program-wide state record: the variables that all forms share while the process runs.
// Nothing here is ever stored.  Each subsystem keeps its own part in a struct of its own header
// and adds one member below.
#pragma once

#include "state/attribute_results_state.h"
#include "state/cluster_attribute_state.h"
#include "state/codes.h"
#include "state/multistage_results_state.h"
#include "state/random_state.h"
#include "state/rhc_state.h"
#include "state/rhc_three_stage_state.h"
#include "state/samplesize_state.h"
#include "state/stratified_cluster_state.h"
#include "state/stratified_size_state.h"
#include "state/stratified_state.h"
#include "state/three_stage_state.h"
#include "state/two_stage_state.h"
#include "state/unknown_universe_state.h"
#include "state/variable_results_state.h"

#include <array>
#include <string>

namespace tolvane::state {

struct ProgramState {
    // Application shell.
    std::string AppFolder; // the current folder when the main menu loaded
    FileNamesRandomCaller FileNamesCallerRandom = FileNamesRandomCaller::None;
    FileNamesFramesCaller FileNamesCallerFrames = FileNamesFramesCaller::None;
    FileNamesRhcCaller FileNamesCallerRHC = FileNamesRhcCaller::None;

    // Shared input dialogs.
    InputCallerCode InputCaller = InputCallerCode::None;
    DataFormatCode DataFormat = DataFormatCode::None;
    OutputDeviceLetter OutputDevice = OutputDeviceLetter::Screen;
    // The field names of the RHC primary-unit / secondary-unit table, field i in element i
    // (1 to 6 used).
    std::array<std::string, 11> PUFieldName;

    AttributeResultsState attribute;        // attribute appraisals
    ClusterAttributeState clusterAttribute; // the stratified cluster attribute appraisal
    // Variable appraisals: results arrays, data summary, data-source flags.
    VariableResultsState variable;
    StratifiedVariableState stratified;          // the stratified variable appraisal
    TwoStageVariableState twoStage;              // the two-stage variable appraisal
    ThreeStageVariableState threeStage;          // the three-stage variable appraisal
    RHCThreeStageState rhcThreeStage;            // the RHC three-stage variable appraisal
    RHCVariableState rhc;                        // the RHC variable appraisals
    StratifiedClusterState stratifiedCluster;    // the stratified cluster variable appraisal
    MultistageResultsState multistage;           // stratified multistage strata
    UnknownUniverseResultsState unknownUniverse; // unknown universe size
    RandomNumberState randomNumbers;    // the random-number runs and their output file names
    SampleSizeState sampleSize;         // attribute and variable sample sizes
    StratifiedSizeState stratifiedSize; // stratified variable sample sizes
};

// The one program-wide record.
ProgramState& programState();

// Puts the record back as at process start (tests use it between cases).
void resetProgramState();

} // namespace tolvane::state
