// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TopicListModel.h"

#include "TextForDisplay.h"

namespace qm {
namespace {

// A character takes at most four bytes, so this many bytes hold more than MaxTitleChars
// characters, and a character cut at the end falls beyond them.
constexpr std::size_t MaxTitleBytes = 4 * TopicListModel::MaxTitleChars + 4;

} // namespace

void TopicListModel::setTitles(const std::vector<BytesView> &titles)
{
    beginResetModel();
    titles_.clear();
    titles_.reserve(titles.size());
    for (const BytesView title : titles)
        titles_.emplace_back(title.substr(0, MaxTitleBytes));
    endResetModel();
}

QString TopicListModel::title(int row) const
{
    QString text = DisplayText(titles_.at(std::size_t(row)));
    if (text.size() > MaxTitleChars) {
        const bool pairCut = text.at(MaxTitleChars - 1).isHighSurrogate();
        text.truncate(MaxTitleChars - (pairCut ? 1 : 0));
    }
    return text;
}

int TopicListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(titles_.size());
}

int TopicListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant TopicListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (index.column() == 0)
        return role == Qt::DecorationRole ? QVariant(picture_) : QVariant();
    if (role == Qt::DisplayRole)
        return title(index.row());
    return {};
}

Qt::ItemFlags TopicListModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace qm
