// The results form that the stratified attribute appraisal shows.
#pragma once

#include "appraisal/attribute/stratified/forms/stratified_results_form.h"
