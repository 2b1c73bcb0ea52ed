/*
 * Holds the menu bar as flat rows in display order, with the nesting given by the level column
 * alone. The main menu form walks the rows once from top to bottom, so a row belongs to the
 * nearest row above it that is one level lower. Moving a row can therefore change its parent, and
 * placing a deeper row after an item turns that item into a submenu.
 */
#include "shell/main_menu_table.h"

#include <array>

namespace tolvane::shell {

namespace {

// The size has to match the number of rows: one row too many does not compile, but one too few
// leaves an empty entry of level 0 at the end, for which the form has no parent menu. Some names
// are also keys in the form's code: mnuvarsrs, mnuRHCsample and mnuattrrhc2 choose a slot of their
// own, and HelpTopics and About are looked up to be connected.
constexpr std::array<MainMenuEntry, 49> table{{
    {1, "mnurandom", "Random &Numbers", ""},
    {2, "mnusingle", "Single Stage Random Numbers", "frmSingleStage"},
    {2, "mnutwo", "Sets of Two Numbers", "frmTwoStage"},
    {2, "mnuthree", "Sets of Three Numbers", "frmThreeStage"},
    {2, "mnufour", "Sets of Four Numbers", "frmFourStage"},
    {2, "sepedit1", "-", ""},
    {2, "mnuframesone", "Frames - Single Stage", "frmFrameOne"},
    {2, "mnuframestwo", "Frames - Sets of Two Numbers", "frmFrameTwo"},
    {2, "sepedit2", "-", ""},
    {2, "mnuRHCsample", "RHC Sample Selection", "frmRHCsample"},
    {1, "mnuattrappraisals", "&Attribute Appraisals", ""},
    {2, "mnuattrsrs", "Unrestricted", "frmAttrSRS"},
    {2, "mnuattrstrat", "Stratified", "frmAttrStrat"},
    {2, "attrsep1", "-", ""},
    {2, "mnuattr2stage", "Two-Stage Unrestricted", "frmAttrTwoStage"},
    {2, "mnuattr3stage", "Three-Stage Unrestricted", "frmAttrThreeStage"},
    {2, "sepedit4", "-", ""},
    {2, "mnuattrrhc2", "Two-Stage RHC", "frmAttrRHC2Stage"},
    {2, "mnuattrrhc3", "Three-Stage RHC", "frmAttrRHC3Stage"},
    {2, "attrsep2", "-", ""},
    {2, "mnuattrstrcluster", "Stratified Cluster", "frmAttrStratCluster"},
    {2, "mnuattrstrmulti", "Stratified Multistage", "frmAttrStratMulti"},
    {1, "mnuvarappraisals", "&Variable Appraisals", ""},
    {2, "mnuvarsrs", "Unrestricted", "frmVarSRS"},
    {2, "mnuvarstrat", "Stratified", "frmVarStrat"},
    {2, "varsep1", "-", ""},
    {2, "mnuvar2stage", "Two-Stage Unrestricted", "frmVar2Stage"},
    {2, "mnuvar3Stage", "Three-Stage Unrestricted", "frmVar3Stage"},
    {2, "varsep2", "-", ""},
    {2, "mnuvarRHC2stage", "RHC Two-Stage", "frmVarRHC2Stage"},
    {2, "mnuvarRHC3stage", "RHC Three-Stage", "frmVarRHC3Stage"},
    {2, "sepedit5", "-", ""},
    {2, "mnuvarstratcluster", "Stratified Cluster", "frmVarStrClus"},
    {2, "mnuvarstratmulti", "Stratified Multistage", "frmVarStratMulti"},
    {2, "sepedit6", "-", ""},
    {2, "mnupoststrat", "Poststratification", "frmVarPostStrat"},
    {2, "sepedit7", "-", ""},
    {2, "mnuunknownuniv", "Unknown Universe Size", "frmUnknownUniv"},
    {1, "mnuother", "&Sample Size Determination", ""},
    {2, "mnuvarsamplesize", "Variable Sample Size Determination", ""},
    {3, "mnuVarSampleUnrestricted", "Unrestricted", ""},
    {4, "mnuRepAmounts", "Using a Probe Sample", "frmVarSampleSize"},
    {4, "mnuEstErrorRate", "Using Estimated Error Rate", "frmVarErrorRate"},
    {3, "mnuVarSampleStratified", "Stratified", "frmVarSampleSizeStrat"},
    {2, "sampsizesep1", "-", ""},
    {2, "mnuattrsamplesize", "Attribute Sample Size Determination", "frmAttrSampleSize"},
    {1, "mnuhelp", "&Help", ""},
    {2, "HelpTopics", "Help Topics", ""},
    {2, "About", "About TOLVANE", ""},
}};

} // namespace

// The span and the strings in it refer to static storage, so callers may keep them.
std::span<const MainMenuEntry> mainMenuTable() {
    return table;
}

} // namespace tolvane::shell
