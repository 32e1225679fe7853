# An independent reference for Quorbel's item analysis, computed with R and the
# psych package (Debian: r-base-core, r-cran-psych). Not a build or test
# dependency: run it by hand when the fixture class changes, and commit its output.
#
#   Rscript scripts/reference/itemanalysis.R tests/data/itemanalysis/class/Results \
#       > tests/data/itemanalysis/reference.csv
#   Rscript scripts/reference/itemanalysis.R tests/data/itemanalysis/pool-class/Results \
#       > tests/data/itemanalysis/pool-reference.csv
#
# It reads the results files by itself (one block each, Windows-1252), keeps the
# finished blocks, and takes either each student's first attempt or every attempt.
# Questions are told apart by their stationary and fluid parts, which is enough for
# the fixtures. Definitions follow Moodle's quiz statistics: sample standard
# deviation (n - 1), skewness k3 / k2^1.5 and excess kurtosis k4 / k2^2 from the
# k-statistics, alpha from psych::alpha (KR-20 for right/wrong items), error ratio
# 100 sqrt(1 - alpha), standard error = error ratio / 100 * sd, discrimination
# index = 100 * r.drop, discriminative efficiency = 100 * cov(x, rest) / the
# covariance of the sorted x and sorted rest; the upper-lower index over thirds of
# floor(n / 3) ranked by score, name and date; and each answer offered: times offered,
# times picked, percent picked when offered, mean score of those who picked it.
#
# When the attempts had different questions (each drew its own), a question an
# attempt did not have is missing (NA), and every figure of a question is over the
# attempts that had it: the score is the percentage right of the questions the
# attempt had, the discrimination index the correlation of the mark with the number
# right among the attempt's other questions, and the upper-lower index takes thirds
# of the attempts that had the question. Alpha is psych::alpha's own with its default
# handling of missing items, covariances of pairwise complete attempts
# (use = "pairwise"). psych drops an item that no attempt got wrong or none got right;
# the fixtures have none.
suppressPackageStartupMessages(library(psych))

args <- commandArgs(trailingOnly = TRUE)
folder <- args[1]
files <- sort(list.files(folder, pattern = "Results\\.csv$", full.names = TRUE))

blocks <- list()
for (f in files) {
  lines <- readLines(f, encoding = "latin1", warn = FALSE)
  lines <- iconv(lines, from = "CP1252", to = "UTF-8")
  header <- read.csv(text = lines[1], header = FALSE, colClasses = "character")
  if (header[1, 1] != "BOR") next
  end <- which(lines == "EOR")[1]
  records <- read.csv(text = lines[2:(end - 1)], colClasses = "character", check.names = FALSE)
  if (nrow(records) == 0 || all(records$Question == "")) next
  blocks[[length(blocks) + 1]] <- list(
    name = tolower(trimws(header[1, 3])),
    when = as.POSIXct(strptime(header[1, 4], "%m-%d-%Y_%I %M %S_%p", tz = "UTC")),
    items = paste0(records$Stationary, records$Question),
    right = ifelse(records$Result == "", NA, as.integer(records$Result == "Correct")),
    chosen = records[["Answer Chosen"]],
    choices = as.matrix(records[, c("Choice 1", "Choice 2", "Choice 3", "Choice 4")]))
}

emit <- function(choice, scope, figure, value) {
  cat(choice, ",", scope, ",", figure, ",", if (is.na(value)) "NA" else sprintf("%.17g", value), "\n", sep = "")
}

analyse <- function(choice, chosen) {
  keys <- sort(unique(unlist(lapply(chosen, function(b) b$items))))
  X <- t(sapply(chosen, function(b) b$right[match(keys, b$items)]))
  colnames(X) <- keys
  n <- nrow(X)
  different <- any(sapply(chosen, function(b) length(b$items)) < length(keys))
  scores <- 100 * rowSums(X, na.rm = TRUE) / rowSums(!is.na(X))
  m <- mean(scores)
  d <- scores - m
  m2 <- sum(d^2) / n; m3 <- sum(d^3) / n; m4 <- sum(d^4) / n
  k2 <- n * m2 / (n - 1)
  k3 <- n^2 * m3 / ((n - 1) * (n - 2))
  k4 <- n^2 * ((n + 1) * m4 - 3 * (n - 1) * m2^2) / ((n - 1) * (n - 2) * (n - 3))
  a <- suppressMessages(suppressWarnings(psych::alpha(as.data.frame(X), check.keys = FALSE, warnings = FALSE)))
  alpha <- a$total$raw_alpha
  er <- 100 * sqrt(1 - alpha)
  emit(choice, "test", "n", n)
  emit(choice, "test", "mean", m)
  emit(choice, "test", "median", median(scores))
  emit(choice, "test", "sd", sd(scores))
  emit(choice, "test", "skewness", k3 / k2^1.5)
  emit(choice, "test", "kurtosis", k4 / k2^2)
  emit(choice, "test", "alpha", alpha)
  emit(choice, "test", "errorratio", er)
  emit(choice, "test", "standarderror", er / 100 * sd(scores))
  for (k in keys) {
    had <- !is.na(X[, k])
    x <- X[had, k]
    rest <- rowSums(X[had, , drop = FALSE], na.rm = TRUE) - x
    # psych's r.drop is that correlation when every attempt had every question; with
    # questions missing it is worked out from the pairwise covariances instead.
    rdrop <- if (different) cor(x, rest) else a$item.stats[k, "r.drop"]
    emit(choice, k, "n", length(x))
    emit(choice, k, "facility", 100 * mean(x))
    emit(choice, k, "sd", 100 * sd(x))
    emit(choice, k, "rdrop", 100 * rdrop)
    emit(choice, k, "efficiency", 100 * cov(x, rest) / cov(sort(x), sort(rest)))
  }
  # Upper-lower index: ranked by score, then name, then date; thirds of floor(n / 3),
  # of the attempts that had the question when the attempts had different questions.
  ranked <- order(-scores, sapply(chosen, function(b) b$name), sapply(chosen, function(b) b$when), method = "radix")
  for (k in keys) {
    had <- if (different) ranked[!is.na(X[ranked, k])] else ranked
    third <- floor(length(had) / 3)
    top <- had[seq_len(third)]
    bottom <- had[seq.int(length(had) - third + 1, length.out = third)]
    emit(choice, k, "upperlower",
         if (third == 0) NA else 100 * mean(X[top, k], na.rm = TRUE) - 100 * mean(X[bottom, k], na.rm = TRUE))
  }
  # Each answer offered: times offered, times picked, and the mean score of those who picked it.
  offered <- list(); picked <- list(); sums <- list()
  for (i in seq_along(chosen)) {
    b <- chosen[[i]]
    for (r in seq_along(b$items)) {
      for (answer in unique(b$choices[r, b$choices[r, ] != ""])) {
        key <- paste0(b$items[r], "|", answer)
        offered[[key]] <- (if (is.null(offered[[key]])) 0 else offered[[key]]) + 1
        if (b$chosen[r] == answer) {
          picked[[key]] <- (if (is.null(picked[[key]])) 0 else picked[[key]]) + 1
          sums[[key]] <- (if (is.null(sums[[key]])) 0 else sums[[key]]) + scores[i]
        }
      }
    }
  }
  for (key in sort(names(offered), method = "radix")) {
    p <- if (is.null(picked[[key]])) 0 else picked[[key]]
    emit(choice, key, "offered", offered[[key]])
    emit(choice, key, "picked", p)
    emit(choice, key, "pickedpercent", 100 * p / offered[[key]])
    emit(choice, key, "meanscore", if (p == 0) NA else sums[[key]] / p)
  }
}

cat("choice,scope,figure,value\n")
whens <- sapply(blocks, function(b) b$when)
names_ <- sapply(blocks, function(b) b$name)
first <- blocks[sapply(seq_along(blocks), function(i) whens[i] == min(whens[names_ == names_[i]]))]
analyse("first", first)
analyse("all", blocks)
