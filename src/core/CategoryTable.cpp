// SPDX-FileCopyrightText: 2026 The Quillmoor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "global.h"

namespace qm {
namespace {

// Names are code page 936 bytes; the comment gives the characters.
const GBStruct BuiltInCategories[] = {
    {58, "ActiveX\xBC\xBC\xCA\xF5"},                   // ActiveX技术
    {72, "DBGrid"},                                    // DBGrid
    {5, "DDK\xD3\xEB\xD3\xB2\xBC\xFE"},                // DDK与硬件
    {77, "Internet"},                                  // Internet
    {33, "Office"},                                    // Office
    {59, "SQL\xB2\xE9\xD1\xAF"},                       // SQL查询
    {14, "Web\xE4\xAF\xC0\xC0\xC6\xF7"},               // Web浏览器
    {104, "WindowsAPI"},                               // WindowsAPI
    {84, "Windows\xBF\xD8\xBC\xFE"},                   // Windows控件
    {135, "\xB1\xEA\xD7\xBC\xBF\xD8\xBC\xFE"},         // 标准控件
    {122, "\xB4\xB0\xCC\xE5\xD3\xEB\xB2\xCB\xB5\xA5"}, // 窗体与菜单
    {39, "\xB4\xED\xCE\xF3\xD0\xC5\xCF\xA2"},          // 错误信息
    {130, "\xB4\xF2\xD3\xA1\xB1\xA8\xB1\xED"},         // 打印报表
    {41, "\xB5\xDA\xC8\xFD\xB7\xBD\xBF\xD8\xD6\xC6"},  // 第三方控制
    {37, "\xB6\xE0\xC3\xBD\xCC\xE5"},                  // 多媒体
    {42, "\xBC\xFC\xC5\xCC\xCA\xF3\xB1\xEA"},          // 键盘鼠标
    {31, "\xCA\xFD\xBE\xDD\xBF\xD8\xBC\xFE"},          // 数据控件
    {66, "\xCA\xFD\xBE\xDD\xBF\xE2"},                  // 数据库
    {79, "\xCD\xBC\xD0\xCE\xCD\xBC\xCF\xF3"},          // 图形图象
    {45, "\xCD\xF8\xC2\xE7\xCD\xA8\xD0\xC5"},          // 网络通信
    {45, "\xCE\xC4\xBC\xFE\xC4\xBF\xC2\xBC"},          // 文件目录
    {51, "\xD0\xC2\xCA\xD6\xCE\xCA\xCC\xE2"},          // 新手问题
    {50, "\xB0\xB2\xD7\xB0\xB3\xCC\xD0\xF2"},          // 安装程序
};
static_assert(std::size(BuiltInCategories) == decltype(Global::Categories)::Capacity);

} // namespace

void Init(Global &global)
{
    int slot = 1;
    for (const GBStruct &category : BuiltInCategories)
        global.Categories[slot++] = category;
}

} // namespace qm
