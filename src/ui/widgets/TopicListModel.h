// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Bytes.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <vector>

namespace qm {

// The topic list's rows: each a picture with an empty text, then a title. Titles are kept as
// code page 936 bytes and decoded only when a row is drawn; a title longer than a screen
// can show is cut to its first MaxTitleChars characters.
class TopicListModel : public QAbstractTableModel
{
public:
    static constexpr int Columns = 2;
    static constexpr qsizetype MaxTitleChars = 1024;

    using QAbstractTableModel::QAbstractTableModel;

    void setPicture(const QIcon &picture) { picture_ = picture; }
    // Replaces every row in one reset, keeping of each title only what can be shown.
    void setTitles(const std::vector<BytesView> &titles);

    QString title(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    std::vector<Bytes> titles_;
    QIcon picture_;
};

} // namespace qm
