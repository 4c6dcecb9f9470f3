<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>Help file cannot be read</source>
        <translation>无法读取帮助文件</translation>
    </message>
    <message>
        <source>Help file not found</source>
        <translation>找不到帮助文件</translation>
    </message>
    <message>
        <source>is not a compiled help file, or it is damaged.</source>
        <translation>不是编译的帮助文件，或已损坏。</translation>
    </message>
    <message>
        <source>does not exist.</source>
        <translation>不存在。</translation>
    </message>
    <message>
        <source>&lt;p&gt;The help file&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;Install the program again so that talvo.chm is beside it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;帮助文件&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;请重新安装程序，使 talvo.chm 位于程序旁边。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Topic not found</source>
        <translation>找不到主题</translation>
    </message>
    <message>
        <source>&lt;p&gt;The topic &lt;tt&gt;%1&lt;/tt&gt; is not in the help file.&lt;/p&gt;</source>
        <translation>&lt;p&gt;帮助文件中没有主题 &lt;tt&gt;%1&lt;/tt&gt;。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>mv627::AboutDialog</name>
    <message>
        <source>About MV-627  Programming Software</source>
        <translation>关于 MV-627 编程软件</translation>
    </message>
    <message>
        <source>Issue Date:Nov 2006</source>
        <translation>发布日期：2006年11月</translation>
    </message>
    <message>
        <source>Two-way radio programming</source>
        <translation>对讲机编程</translation>
    </message>
    <message>
        <source>Copyright (C) 2006 Talvo</source>
        <translation>版权所有 (C) 2006 Talvo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>mv627::Caption</name>
    <message>
        <source>Model Type Setup </source>
        <translation>机型设置 </translation>
    </message>
    <message>
        <source>Optional feature</source>
        <translation>可选功能</translation>
    </message>
    <message>
        <source>Scan Setup</source>
        <translation>扫描设置</translation>
    </message>
    <message>
        <source>Select ScanCHL</source>
        <translation>选择扫描信道</translation>
    </message>
    <message>
        <source>Wide/Narrow</source>
        <translation>宽带/窄带</translation>
    </message>
    <message>
        <source>Battery Save</source>
        <translation>省电</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>按键音</translation>
    </message>
    <message>
        <source>CHL Scan </source>
        <translation>信道扫描 </translation>
    </message>
    <message>
        <source>Model Type:</source>
        <translation>机型:</translation>
    </message>
    <message>
        <source>Radio Band:</source>
        <translation>频段:</translation>
    </message>
    <message>
        <source>Squelch Level:</source>
        <translation>静噪等级:</translation>
    </message>
    <message>
        <source>Time-Out Timer：</source>
        <translation>发射限时：</translation>
    </message>
    <message>
        <source>Monitor Key：</source>
        <translation>监听键：</translation>
    </message>
    <message>
        <source>Scan Methods:</source>
        <translation>扫描方式:</translation>
    </message>
    <message>
        <source>Priority Scan</source>
        <translation>优先扫描</translation>
    </message>
    <message>
        <source>Priority Scan CHL:</source>
        <translation>优先扫描信道:</translation>
    </message>
    <message>
        <source>Delay Time:</source>
        <translation>延迟时间:</translation>
    </message>
    <message>
        <source>Look Back:</source>
        <translation>回看时间:</translation>
    </message>
    <message>
        <source>Revert CHL:</source>
        <translation>回归信道:</translation>
    </message>
    <message>
        <source>Channel Setting</source>
        <translation>信道设置</translation>
    </message>
    <message>
        <source>Test Channel Setting</source>
        <translation>测试信道设置</translation>
    </message>
    <message>
        <source>Busy lock</source>
        <translation>遇忙禁发</translation>
    </message>
    <message>
        <source>SHIFT</source>
        <translation>移频</translation>
    </message>
    <message>
        <source>CHL</source>
        <translation>信道</translation>
    </message>
    <message>
        <source>RX(MHz)</source>
        <translation>接收(MHz)</translation>
    </message>
    <message>
        <source>TX(MHz)</source>
        <translation>发射(MHz)</translation>
    </message>
    <message>
        <source>RX CTCSS</source>
        <translation>接收亚音</translation>
    </message>
    <message>
        <source>TX CTCSS</source>
        <translation>发射亚音</translation>
    </message>
    <message>
        <source>test %1</source>
        <comment>a test channel within a sentence</comment>
        <translation>测试%1</translation>
    </message>
    <message>
        <source>Test %1</source>
        <comment>a test channel</comment>
        <translation>测试%1</translation>
    </message>
    <message>
        <source>Scan %1</source>
        <comment>a channel&apos;s check box in the scan list</comment>
        <translation>%1 扫描</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a channel and one of its fields: CH03 RX(MHz)</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>mv627::CompareDialog</name>
    <message>
        <source>1 difference</source>
        <translation>1 处差异</translation>
    </message>
    <message>
        <source>%1 differences</source>
        <translation>%1 处差异</translation>
    </message>
    <message>
        <source>Compare with File</source>
        <translation>与文件比较</translation>
    </message>
    <message>
        <source>Compare with Radio</source>
        <translation>与电台比较</translation>
    </message>
    <message>
        <source>What</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>This window</source>
        <translation>本窗口</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>电台</translation>
    </message>
    <message>
        <source>Copy List</source>
        <translation>复制列表</translation>
    </message>
</context>
<context>
    <name>mv627::HelpWindow</name>
    <message>
        <source>Topics</source>
        <translation>主题列表</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>导航</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>MV-627 Programming Software Help</source>
        <translation>MV-627 编程软件帮助</translation>
    </message>
</context>
<context>
    <name>mv627::Import</name>
    <message>
        <source>1 channel pasted.</source>
        <translation>已粘贴 1 个信道。</translation>
    </message>
    <message>
        <source>1 channel imported.</source>
        <translation>已导入 1 个信道。</translation>
    </message>
    <message>
        <source>%1 channels pasted.</source>
        <translation>已粘贴 %1 个信道。</translation>
    </message>
    <message>
        <source>%1 channels imported.</source>
        <translation>已导入 %1 个信道。</translation>
    </message>
    <message>
        <source>Columns taken: %1</source>
        <translation>已采用的列：%1</translation>
    </message>
    <message>
        <source>Rows left out:</source>
        <translation>未采用的行：</translation>
    </message>
    <message>
        <source>  ... and 1 more row left out</source>
        <translation>  ……另有 1 行未采用</translation>
    </message>
    <message>
        <source>  ... and %1 more rows left out</source>
        <translation>  ……另有 %1 行未采用</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>说明：</translation>
    </message>
    <message>
        <source>This file is no channel list: its first line does not name the columns Location and Frequency.</source>
        <translation>此文件不是信道列表：其第一行没有 Location 和 Frequency 列。</translation>
    </message>
    <message>
        <source>The first line names the column %1 twice; which one is meant cannot be told, so nothing was imported.</source>
        <translation>第一行中 %1 列出现了两次，无法确定所指的是哪一列，因此未导入任何内容。</translation>
    </message>
    <message>
        <source>Line %1: %2 holds a NUL character</source>
        <translation>第 %1 行：%2 含有 NUL 字符</translation>
    </message>
    <message>
        <source>Line %1: Location &quot;%2&quot; is no channel number</source>
        <translation>第 %1 行：Location“%2”不是信道号</translation>
    </message>
    <message>
        <source>%1: channel %2 is already given in line %3</source>
        <translation>%1：信道 %2 已在第 %3 行给出</translation>
    </message>
    <message>
        <source>Location %1: this radio has channels %2 to %3 only</source>
        <translation>Location %1：本电台只有信道 %2 至 %3</translation>
    </message>
    <message>
        <source>Locations %1: this radio has channels %2 to %3 only</source>
        <translation>Location %1：本电台只有信道 %2 至 %3</translation>
    </message>
    <message>
        <source>There are no channels in this file; nothing was imported.</source>
        <translation>此文件中没有信道，未导入任何内容。</translation>
    </message>
    <message>
        <source>%1: channel %2 cannot be in the scan list</source>
        <translation>%1：信道 %2 不能加入扫描列表</translation>
    </message>
    <message>
        <source>Mode: the rows mix FM and NFM, but Wide/Narrow is one setting for the whole radio; the first row&apos;s &quot;%1&quot;, in line %2, sets &quot;%3&quot;</source>
        <translation>Mode：各行混用 FM 和 NFM，但宽带/窄带是整台电台的设置；以第一行（第 %2 行）的“%1”为准，设为“%3”</translation>
    </message>
    <message>
        <source>Priority channel %1 has left the scan list; it is now &quot;%2&quot;</source>
        <translation>优先信道 %1 已不在扫描列表中，现为“%2”</translation>
    </message>
    <message>
        <source>The file could not be read: %1
%2</source>
        <translation>无法读取文件：%1
%2</translation>
    </message>
    <message>
        <source>it is no regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>文件或文件夹不存在</translation>
    </message>
    <message>
        <source>The file is too large for a channel list: %1</source>
        <translation>文件太大，不是信道列表：%1</translation>
    </message>
    <message>
        <source>The clipboard holds too much text for a channel list. Nothing was pasted.</source>
        <translation>剪贴板中的文本太多，不是信道列表。未粘贴任何内容。</translation>
    </message>
    <message>
        <source>The clipboard holds no channels: copy channels here, or rows of a channel table (with or without its header line). Nothing was pasted.</source>
        <translation>剪贴板中没有信道：请在此复制信道，或复制信道表中的行（带或不带表头）。未粘贴任何内容。</translation>
    </message>
    <message>
        <source>The first line names the column %1 twice; which one is meant cannot be told, so nothing was pasted.</source>
        <translation>第一行中 %1 列出现了两次，无法确定所指的是哪一列，因此未粘贴任何内容。</translation>
    </message>
    <message>
        <source>Line %1 (for %2): %3</source>
        <translation>第 %1 行（用于 %2）：%3</translation>
    </message>
    <message>
        <source>%1 does not exist: 1 row not pasted</source>
        <translation>%1 不存在：1 行未粘贴</translation>
    </message>
    <message>
        <source>%1 do not exist: %2 rows not pasted</source>
        <translation>%1 不存在：%2 行未粘贴</translation>
    </message>
    <message>
        <source>Mode %1: Wide/Narrow is one setting for the whole radio and stays &quot;%2&quot;</source>
        <translation>Mode %1：宽带/窄带是整台电台的设置，保持为“%2”</translation>
    </message>
    <message>
        <source>the channel&apos;s offset leaves no transmit frequency</source>
        <translation>该信道的频差得不到发射频率</translation>
    </message>
    <message>
        <source>Frequency &quot;%1&quot; is no frequency in MHz</source>
        <translation>Frequency“%1”不是以 MHz 为单位的频率</translation>
    </message>
    <message>
        <source>Duplex &quot;%1&quot; is none of &quot;&quot;, &quot;+&quot;, &quot;-&quot;, &quot;split&quot;, &quot;off&quot;</source>
        <translation>Duplex“%1”不是 &quot;&quot;、&quot;+&quot;、&quot;-&quot;、&quot;split&quot;、&quot;off&quot; 之一</translation>
    </message>
    <message>
        <source>Duplex &quot;%1&quot; needs an Offset</source>
        <translation>Duplex“%1”需要 Offset</translation>
    </message>
    <message>
        <source>Offset &quot;%1&quot; is no frequency in MHz</source>
        <translation>Offset“%1”不是以 MHz 为单位的频率</translation>
    </message>
    <message>
        <source>Duplex &quot;%1&quot; with Offset %2 leaves no transmit frequency</source>
        <translation>Duplex“%1”加 Offset %2 得不到发射频率</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no tone in Hz</source>
        <translation>%1“%2”不是以 Hz 为单位的亚音</translation>
    </message>
    <message>
        <source>CTCSS %1 Hz is not a tone of this radio</source>
        <translation>CTCSS %1 Hz 不是本电台的亚音</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no DCS code</source>
        <translation>%1“%2”不是 DCS 码</translation>
    </message>
    <message>
        <source>DCS code %1 is not a code of this radio</source>
        <translation>DCS 码 %1 不是本电台的数字亚音码</translation>
    </message>
    <message>
        <source>DtcsPolarity &quot;%1&quot; is not two letters N or R</source>
        <translation>DtcsPolarity“%1”不是两个 N 或 R 字母</translation>
    </message>
    <message>
        <source>reverse squelch (%1) is not a mode of this radio</source>
        <translation>本电台不支持反向静噪（%1）</translation>
    </message>
    <message>
        <source>CrossMode &quot;%1&quot; is not a cross mode this radio knows</source>
        <translation>CrossMode“%1”不是本电台支持的交叉模式</translation>
    </message>
    <message>
        <source>Tone &quot;%1&quot; is not a tone mode this radio knows</source>
        <translation>Tone“%1”不是本电台支持的亚音模式</translation>
    </message>
    <message>
        <source>Mode &quot;%1&quot; is not a mode of this radio (FM or NFM)</source>
        <translation>Mode“%1”不是本电台的模式（FM 或 NFM）</translation>
    </message>
    <message>
        <source>Skip &quot;%1&quot; is neither &quot;&quot; nor &quot;S&quot;</source>
        <translation>Skip“%1”既不是 &quot;&quot; 也不是 &quot;S&quot;</translation>
    </message>
    <message>
        <source>Location %1 (line %2)</source>
        <translation>Location %1（第 %2 行）</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>……另有 %1 个</translation>
    </message>
    <message>
        <source>outside the radio band %1</source>
        <translation>超出电台频段 %1</translation>
    </message>
    <message>
        <source>%1 MHz is %2</source>
        <translation>%1 MHz %2</translation>
    </message>
    <message>
        <source>transmit frequency %1 MHz is %2</source>
        <translation>发射频率 %1 MHz %2</translation>
    </message>
    <message>
        <source>%1: %2 MHz is off the channel raster; stored as %3</source>
        <translation>%1：%2 MHz 不在信道步进上，已存为 %3</translation>
    </message>
    <message>
        <source>%1: transmit frequency %2 MHz is off the channel raster; stored as %3</source>
        <translation>%1：发射频率 %2 MHz 不在信道步进上，已存为 %3</translation>
    </message>
    <message>
        <source>field %1</source>
        <translation>第 %1 个字段</translation>
    </message>
    <message>
        <source>This file has more than %1 lines, more than any channel list; nothing was imported.</source>
        <translation>此文件超过 %1 行，多于任何信道列表；未导入任何内容。</translation>
    </message>
    <message>
        <source>Line %1 opens a quote that is not closed within %2 lines; nothing was imported.</source>
        <translation>第 %1 行的引号在 %2 行内没有闭合；未导入任何内容。</translation>
    </message>
    <message>
        <source>Line %1 has more than %2 fields, more than any channel list; nothing was imported.</source>
        <translation>第 %1 行超过 %2 个字段，多于任何信道列表；未导入任何内容。</translation>
    </message>
    <message>
        <source>Line %1 opens a quote that is never closed; nothing was imported.</source>
        <translation>第 %1 行的引号始终没有闭合；未导入任何内容。</translation>
    </message>
    <message>
        <source>  ... and %1 more lines</source>
        <translation>  ……另有 %1 行</translation>
    </message>
</context>
<context>
    <name>mv627::MainWindow</name>
    <message>
        <source>empty</source>
        <comment>a channel list cell that shows nothing</comment>
        <translation>空</translation>
    </message>
    <message>
        <source>Talvo MV-627 Program Software V1.41</source>
        <translation>Talvo MV-627 编程软件 V1.41</translation>
    </message>
    <message>
        <source>MHz, %1 to %2</source>
        <comment>a frequency box&apos;s band limits</comment>
        <translation>MHz，%1 至 %2</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <comment>%1: the step, such as Edit CH03</comment>
        <translation>撤销(&amp;U) %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>R&amp;edo %1</source>
        <comment>%1: the step, such as Edit CH03</comment>
        <translation>重做(&amp;E) %1</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>重做(&amp;E)</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>编辑信道</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>Freq MHz:</source>
        <translation>频率 MHz:</translation>
    </message>
    <message>
        <source>CTCSS:</source>
        <translation>亚音:</translation>
    </message>
    <message>
        <source>Transmitting</source>
        <translation>发射</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>RX Freq</source>
        <translation>接收频率</translation>
    </message>
    <message>
        <source>RX CTCSS</source>
        <translation>接收亚音</translation>
    </message>
    <message>
        <source>TX Freq</source>
        <translation>发射频率</translation>
    </message>
    <message>
        <source>TX CTCSS</source>
        <translation>发射亚音</translation>
    </message>
    <message>
        <source>CTCSS tone or DCS code, or OFF</source>
        <translation>CTCSS 亚音或 DCS 数字亚音，或 OFF</translation>
    </message>
    <message>
        <source>Changing the band empties every channel; frequencies must lie in the band</source>
        <translation>更改频段会清空所有信道；频率必须在频段内</translation>
    </message>
    <message>
        <source>Turns the scan settings on</source>
        <translation>开启扫描设置</translation>
    </message>
    <message>
        <source>Turns the priority scan channel on</source>
        <translation>开启优先扫描信道</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>信道</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>New(&amp;N)</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>Open(&amp;O)...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>Save(&amp;S)...</source>
        <translation>保存(&amp;S)...</translation>
    </message>
    <message>
        <source>Save As(&amp;A)...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>导出 CSV(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation>导入 CSV(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Compare with File...</source>
        <translation>与文件比较(&amp;C)...</translation>
    </message>
    <message>
        <source>Print(&amp;P)...</source>
        <translation>打印(&amp;P)...</translation>
    </message>
    <message>
        <source>Exit(&amp;X)</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>Read from radio(&amp;R)</source>
        <translation>从电台读取(&amp;R)</translation>
    </message>
    <message>
        <source>Write to radio(&amp;W)</source>
        <translation>写入电台(&amp;W)</translation>
    </message>
    <message>
        <source>Test(&amp;T)...</source>
        <translation>测试(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Compare with Radio...</source>
        <translation>与电台比较(&amp;C)...</translation>
    </message>
    <message>
        <source>C&amp;opy channels</source>
        <translation>复制信道(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Paste channels</source>
        <translation>粘贴信道(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete channels</source>
        <translation>删除信道(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Move up</source>
        <translation>上移(&amp;M)</translation>
    </message>
    <message>
        <source>Move dow&amp;n</source>
        <translation>下移(&amp;N)</translation>
    </message>
    <message>
        <source>Port(&amp;V)</source>
        <translation>端口(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Port Setup...</source>
        <translation>端口设置(&amp;P)...</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Help(&amp;H)....</source>
        <translation>帮助(&amp;H)....</translation>
    </message>
    <message>
        <source>About(&amp;A)....</source>
        <translation>关于(&amp;A)....</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>The new language is used from the next start of the tool.</source>
        <translation>新语言将在下次启动程序时生效。</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>an undo step</comment>
        <translation>打开</translation>
    </message>
    <message>
        <source>Read from radio</source>
        <comment>an undo step</comment>
        <translation>从电台读取</translation>
    </message>
</context>
<context>
    <name>mv627::MainWindowState</name>
    <message>
        <source>Paste on %1</source>
        <comment>a paste that changed nothing yet: Paste on CH08</comment>
        <translation>粘贴到 %1</translation>
    </message>
    <message>
        <source>Paste %1</source>
        <comment>channels pasted: Paste CH08-CH10</comment>
        <translation>粘贴 %1</translation>
    </message>
    <message>
        <source>%1 on</source>
        <comment>a setting switched on: Channel scan on</comment>
        <translation>%1：开</translation>
    </message>
    <message>
        <source>%1 off</source>
        <comment>a setting switched off: Scan CH01 off</comment>
        <translation>%1：关</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a setting and the value it leaves: Squelch Level 3</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>%1-%2</source>
        <comment>a run of channels: CH08-CH10</comment>
        <translation>%1-%2</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 个信道</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>频段</translation>
    </message>
    <message>
        <source>Band change</source>
        <translation>更改频段</translation>
    </message>
    <message>
        <source>Channel scan</source>
        <translation>信道扫描</translation>
    </message>
    <message>
        <source>Scan %1</source>
        <translation>%1 扫描</translation>
    </message>
    <message>
        <source>Priority scan</source>
        <translation>优先扫描</translation>
    </message>
    <message>
        <source>Revert CHL</source>
        <translation>回归信道</translation>
    </message>
    <message>
        <source>Priority Scan CHL</source>
        <translation>优先扫描信道</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <comment>a channel edited: Edit CH03</comment>
        <translation>编辑 %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <comment>a channel emptied: Delete CH03</comment>
        <translation>删除 %1</translation>
    </message>
    <message>
        <source>Move %1 up</source>
        <translation>上移 %1</translation>
    </message>
    <message>
        <source>Move %1 down</source>
        <translation>下移 %1</translation>
    </message>
</context>
<context>
    <name>mv627::Message</name>
    <message>
        <source>Please pay attention to the RFreg value,it&apos;s not in the radio band!</source>
        <translation>请注意接收频率：不在电台频段内！</translation>
    </message>
    <message>
        <source>Please pay attention to the TFreg value,it&apos;s not in the radio band!</source>
        <translation>请注意发射频率：不在电台频段内！</translation>
    </message>
    <message>
        <source>Please pay attention to the RFreg value,it&apos;s NULL!</source>
        <translation>请注意接收频率：不能为空！</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the tones in the list.
The box keeps &quot;%2&quot;.</source>
        <translation>“%1”不是列表中的亚音。
该框保留“%2”。</translation>
    </message>
    <message>
        <source>Changing Radio Band will lose all the channel setting information!</source>
        <translation>更改频段将丢失所有信道设置！</translation>
    </message>
    <message>
        <source>Close channel scan,the data of Scan setup will lose!</source>
        <translation>关闭信道扫描将丢失扫描设置数据！</translation>
    </message>
    <message>
        <source>The channel editor holds changes to %1 that are not stored.
Store them, as OK does?</source>
        <translation>信道编辑器中有 %1 尚未保存的修改。
是否像按“确定”一样保存？</translation>
    </message>
    <message>
        <source>System message</source>
        <translation>系统消息</translation>
    </message>
    <message>
        <source>System Message</source>
        <translation>系统消息</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>系统信息</source>
        <translation>系统信息</translation>
    </message>
    <message>
        <source>The scan function has been started up already. Please choose the scan channel!</source>
        <translation>扫描功能已开启，请选择扫描信道！</translation>
    </message>
    <message>
        <source>Please choose the revert channel!</source>
        <translation>请选择回归信道！</translation>
    </message>
    <message>
        <source>Please choose the priority channel!</source>
        <translation>请选择优先信道！</translation>
    </message>
    <message>
        <source>no device for this port</source>
        <translation>此端口没有设备</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>权限不足</translation>
    </message>
    <message>
        <source>the port could not be opened</source>
        <translation>端口无法打开</translation>
    </message>
    <message>
        <source>; choose another port in Port &gt; Port Setup...</source>
        <translation>；请在“端口 &gt; 端口设置...”中选择其他端口</translation>
    </message>
    <message>
        <source>the radio did not answer: is it switched on, and the cable plugged in on both ends?</source>
        <translation>电台无应答：电台是否已开机，数据线两端是否已插好？</translation>
    </message>
    <message>
        <source>the radio stopped answering during the transfer</source>
        <translation>传输过程中电台停止应答</translation>
    </message>
    <message>
        <source>No connect the transmiter!</source>
        <translation>未连接电台！</translation>
    </message>
    <message>
        <source>Error! Check connection!</source>
        <translation>错误！请检查连接！</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>(空)</translation>
    </message>
    <message>
        <source>No differences</source>
        <translation>没有差异</translation>
    </message>
    <message>
        <source>%1: add your user to the group %2</source>
        <translation>%1：请将用户加入 %2 组</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>无权限</translation>
    </message>
    <message>
        <source>does not open</source>
        <translation>无法打开</translation>
    </message>
    <message>
        <source>no device</source>
        <translation>无设备</translation>
    </message>
    <message>
        <source>read...</source>
        <translation>读取中...</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>写入中...</translation>
    </message>
    <message>
        <source>verify...</source>
        <translation>校验中...</translation>
    </message>
    <message>
        <source>CSV file(*.csv)|*.csv</source>
        <translation>CSV 文件(*.csv)|*.csv</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>导出 CSV</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>导入 CSV</translation>
    </message>
    <message>
        <source>Paste channels</source>
        <translation>粘贴信道</translation>
    </message>
    <message>
        <source>The file could not be saved: %1
%2</source>
        <translation>无法保存文件：%1
%2</translation>
    </message>
    <message>
        <source>This transceiver file ends early, at line %1 of %2. What it holds was opened; the rest of the configuration was kept from before.</source>
        <translation>此电台文件提前结束于第 %1 行（共 %2 行）。已打开其中的内容；其余配置保持不变。</translation>
    </message>
    <message>
        <source>Transceiver file(*.tlv)|*.tlv</source>
        <translation>电台文件(*.tlv)|*.tlv</translation>
    </message>
    <message>
        <source>Open a file</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Save a file</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>the Transceiver file open Fail!</source>
        <translation>电台文件打开失败！</translation>
    </message>
    <message>
        <source>The configuration has changed since it was last opened, saved, read or written.
Do you want to save the changes?</source>
        <translation>自上次打开、保存、读取或写入以来，配置已更改。
是否保存更改？</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Wrong password，Retry please!</source>
        <translation>密码错误，请重试！</translation>
    </message>
    <message>
        <source>Error!Check connection，Exit please!</source>
        <translation>错误！请检查连接，然后退出！</translation>
    </message>
    <message>
        <source>A write to the radio refuses the result:</source>
        <translation>写入电台时将拒绝此结果：</translation>
    </message>
    <message>
        <source>serial %1</source>
        <comment>a USB adapter&apos;s serial number</comment>
        <translation>序列号 %1</translation>
    </message>
    <message>
        <source>not present</source>
        <translation>不存在</translation>
    </message>
    <message>
        <source>it is a folder, not a serial port</source>
        <translation>这是文件夹，不是串口</translation>
    </message>
    <message>
        <source>it is a regular file, not a serial port</source>
        <translation>这是普通文件，不是串口</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>正被其他程序占用</translation>
    </message>
    <message>
        <source>not a serial port</source>
        <translation>不是串口</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>这是文件夹</translation>
    </message>
    <message>
        <source>it is no regular file (a device or a pipe)</source>
        <translation>这不是普通文件（是设备或管道）</translation>
    </message>
    <message>
        <source>it is %1, a file of the command itself</source>
        <translation>这是 %1，即该命令自身使用的文件</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>文件夹 %1 不存在</translation>
    </message>
    <message>
        <source>The backup of this read could not be kept: %1</source>
        <translation>无法保存本次读取的备份：%1</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>too many backups named %1</source>
        <translation>名为 %1 的备份过多</translation>
    </message>
    <message>
        <source>%1 ends early, at line %2 of %3: it is not a whole transceiver file.</source>
        <translation>%1 提前结束于第 %2 行（共 %3 行）：不是完整的电台文件。</translation>
    </message>
    <message>
        <source>Cannot write the PDF file %1</source>
        <translation>无法写入 PDF 文件 %1</translation>
    </message>
</context>
<context>
    <name>mv627::Option</name>
    <message>
        <source>Last call</source>
        <translation>最后呼叫</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>最后使用</translation>
    </message>
    <message>
        <source>First add channel</source>
        <translation>首个加入信道</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>宽带</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>窄带</translation>
    </message>
    <message>
        <source>Monitor momentary</source>
        <translation>瞬时监听</translation>
    </message>
    <message>
        <source>Monitor Lock</source>
        <translation>锁定监听</translation>
    </message>
    <message>
        <source>SQ off</source>
        <translation>静噪关闭</translation>
    </message>
    <message>
        <source>off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Carrier Operated Scaning</source>
        <translation>载波扫描</translation>
    </message>
    <message>
        <source>Time Operated Scanning</source>
        <translation>时间扫描</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>优先</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Carrier Operated Scanning</source>
        <translation>载波扫描</translation>
    </message>
    <message>
        <source>on</source>
        <translation>开</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>a channel that holds nothing</extracomment>
        <translation>空</translation>
    </message>
</context>
<context>
    <name>mv627::PortSetupDialog</name>
    <message>
        <source>%1
Permission denied: your user must be a member of the group that owns this device.</source>
        <translation>%1
权限不足：您的用户必须属于拥有此设备的用户组。</translation>
    </message>
    <message>
        <source>%1
Permission denied: your user must be a member of the group &quot;%2&quot; that owns this device (sudo usermod -aG %2 $USER, then log in again).</source>
        <translation>%1
权限不足：您的用户必须属于拥有此设备的用户组“%2”（sudo usermod -aG %2 $USER，然后重新登录）。</translation>
    </message>
    <message>
        <source>Port Setup</source>
        <translation>端口设置</translation>
    </message>
    <message>
        <source>Port setup</source>
        <translation>端口设置</translation>
    </message>
    <message>
        <source>Port details</source>
        <translation>端口详情</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>mv627::ProductTexts</name>
    <message>
        <source>MV627 Transceiver Program</source>
        <translation>MV627 电台编程软件</translation>
    </message>
    <message>
        <source>Version: 1.4</source>
        <translation>版本：1.4</translation>
    </message>
</context>
<context>
    <name>mv627::QtPrompts</name>
    <message>
        <source>&amp;Store</source>
        <comment>a button: store the editor&apos;s typing</comment>
        <translation>保存(&amp;S)</translation>
    </message>
</context>
<context>
    <name>mv627::Report</name>
    <message>
        <source>True</source>
        <translation>开</translation>
    </message>
    <message>
        <source>False</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Model Type Setup :</source>
        <translation>机型设置:</translation>
    </message>
    <message>
        <source>Wide/Narrow:</source>
        <translation>宽带/窄带:</translation>
    </message>
    <message>
        <source>Optional feature:</source>
        <translation>可选功能:</translation>
    </message>
    <message>
        <source>Battery Save:</source>
        <translation>省电:</translation>
    </message>
    <message>
        <source>Beep：</source>
        <translation>按键音：</translation>
    </message>
    <message>
        <source>Scan Setup:</source>
        <translation>扫描设置:</translation>
    </message>
    <message>
        <source>Channel scan Closed！</source>
        <translation>信道扫描已关闭！</translation>
    </message>
    <message>
        <source>ScanCHL:</source>
        <translation>扫描信道:</translation>
    </message>
    <message>
        <source>Busy Lock</source>
        <translation>遇忙禁发</translation>
    </message>
</context>
<context>
    <name>mv627::SplashScreen</name>
    <message>
        <source>Copyright (C) 2006 Talvo. All rights reserved.</source>
        <translation>版权所有 (C) 2006 Talvo。保留所有权利。</translation>
    </message>
</context>
<context>
    <name>mv627::TestLoginDialog</name>
    <message>
        <source>Uesr name(&amp;U):</source>
        <translation>用户名(&amp;U):</translation>
    </message>
    <message>
        <source>Password(&amp;P):</source>
        <translation>密码(&amp;P):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>mv627::TestModeDialog</name>
    <message>
        <source>Test RF Power(Press -&gt; to increase,Press -&gt; to decrease)</source>
        <translation>测试射频功率（按方向键增加/减少）</translation>
    </message>
    <message>
        <source>Press Enter to test battery</source>
        <translation>按回车键测试电池</translation>
    </message>
    <message>
        <source>Test battery(Press -&gt; to increase,Press -&gt; to decrease)</source>
        <translation>测试电池（按方向键增加/减少）</translation>
    </message>
    <message>
        <source>Press Enter to test SQL</source>
        <translation>按回车键测试静噪</translation>
    </message>
    <message>
        <source>Test SQL(Press -&gt; to increase,Press -&gt; to decrease)</source>
        <translation>测试静噪（按方向键增加/减少）</translation>
    </message>
    <message>
        <source>Press Enter to save data. </source>
        <translation>按回车键保存数据。</translation>
    </message>
    <message>
        <source>Please adjust VR2 to keep the RF frequency at +/-100Hz!</source>
        <translation>请调节 VR2，使射频频率保持在 +/-100Hz 以内！</translation>
    </message>
    <message>
        <source>Press Enter to test the RF power.</source>
        <translation>按回车键测试射频功率。</translation>
    </message>
    <message>
        <source>Test mode</source>
        <translation>测试模式</translation>
    </message>
    <message>
        <source>Test Option</source>
        <translation>测试选项</translation>
    </message>
    <message>
        <source>Test Frequncy</source>
        <translation>测试频率</translation>
    </message>
    <message>
        <source>Test RF Power</source>
        <translation>测试射频功率</translation>
    </message>
    <message>
        <source>Test Battery</source>
        <translation>测试电池</translation>
    </message>
    <message>
        <source>Test SQL</source>
        <translation>测试静噪</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Data:%1</source>
        <comment>the tuned value, a number</comment>
        <translation>数据:%1</translation>
    </message>
</context>
<context>
    <name>mv627::UiLanguage</name>
    <message>
        <source>&amp;System</source>
        <comment>language choice: whatever language the desktop uses</comment>
        <translation>跟随系统(&amp;S)</translation>
    </message>
</context>
</TS>
