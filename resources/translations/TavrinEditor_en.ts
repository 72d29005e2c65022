<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>ChangeSet</name>
    <message>
        <source>表</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>栏位</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>修改前</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>修改后</source>
        <translation>After</translation>
    </message>
    <message>
        <source>当前值</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>（所有的表）</source>
        <translation>(all tables)</translation>
    </message>
    <message>
        <source>（所有的栏位）</source>
        <translation>(all columns)</translation>
    </message>
    <message>
        <source>表(&amp;T):</source>
        <translation>&amp;Table:</translation>
    </message>
    <message>
        <source>栏位(&amp;C):</source>
        <translation>&amp;Column:</translation>
    </message>
    <message>
        <source>修改前: %1    修改后: %2</source>
        <translation>Before: %1    After: %2</translation>
    </message>
    <message>
        <source>显示 %1 / %2 项修改，选中 %3 项</source>
        <translation>Showing %1 of %2 changes, %3 selected</translation>
    </message>
    <message>
        <source>当前数据既不是修改前的值，也不是修改后的值</source>
        <translation>The open data show neither the value before nor the value after</translation>
    </message>
    <message>
        <source>全选(&amp;A)</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>应用所选的修改(&amp;P)</source>
        <translation>A&amp;pply Selected Changes</translation>
    </message>
    <message>
        <source>所选的修改另存为补丁(&amp;S)...</source>
        <translation>&amp;Save Selected as Patch...</translation>
    </message>
    <message>
        <source>比较什么?</source>
        <translation>What do you want to compare?</translation>
    </message>
    <message>
        <source>当前数据与另一个剧本文件(&amp;F)</source>
        <translation>The open data with another scenario &amp;file</translation>
    </message>
    <message>
        <source>当前数据与磁盘上的原文件(&amp;D)</source>
        <translation>The open data with its file on &amp;disk</translation>
    </message>
    <message>
        <source>当前数据与正在运行的游戏(&amp;G)</source>
        <translation>The open data with the running &amp;game</translation>
    </message>
    <message>
        <source>两个剧本文件（只查看）(&amp;T)</source>
        <translation>&amp;Two scenario files (view only)</translation>
    </message>
    <message>
        <source>导出当前页</source>
        <translation>Export Current Page</translation>
    </message>
    <message>
        <source>显示的栏位(&amp;S)</source>
        <translation>&amp;Shown columns</translation>
    </message>
    <message>
        <source>所有的栏位(&amp;A)</source>
        <translation>&amp;All columns</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>列表中显示的记录，按列表的顺序(&amp;L)</source>
        <translation>Records the &amp;list shows, in its order</translation>
    </message>
    <message>
        <source>所有的记录(&amp;R)</source>
        <translation>All &amp;records</translation>
    </message>
    <message>
        <source>补丁文件(*.json)</source>
        <translation>Patch files (*.json)</translation>
    </message>
    <message>
        <source>CSV 表格(*.csv)</source>
        <translation>CSV spreadsheets (*.csv)</translation>
    </message>
    <message>
        <source>JSON 表格(*.json)</source>
        <translation>JSON tables (*.json)</translation>
    </message>
    <message>
        <source>当前数据已不是修改前的值</source>
        <translation>The open data no longer show the value before</translation>
    </message>
    <message>
        <source>文字无法用数据的游戏语言写入，或超出了栏位的长度</source>
        <translation>The text cannot be written in the data's game language, or is longer than the field</translation>
    </message>
    <message>
        <source>该栏位不接受这个值</source>
        <translation>The field does not accept the value</translation>
    </message>
    <message>
        <source>该栏位不能直接修改，其它修改之后也没有显示新的值</source>
        <translation>The field cannot be set itself and does not show the new value after the other changes</translation>
    </message>
    <message>
        <source>这不是 JSON 文件。</source>
        <translation>This is not a JSON file.</translation>
    </message>
    <message>
        <source>这不是补丁文件（没有版本或修改列表）。</source>
        <translation>This is not a patch file (no version or no list of changes).</translation>
    </message>
    <message>
        <source>补丁文件的版本不受支持。</source>
        <translation>The patch file's version is not supported.</translation>
    </message>
    <message>
        <source>补丁中有一项修改缺少内容，或指向不存在的栏位。</source>
        <translation>A change of the patch lacks a part, or names a field that does not exist.</translation>
    </message>
    <message>
        <source>表格没有标题行。</source>
        <translation>The sheet has no header row.</translation>
    </message>
    <message>
        <source>表格没有“index”栏。</source>
        <translation>The sheet has no "index" column.</translation>
    </message>
    <message>
        <source>表格的这一栏不是当前页的栏位:</source>
        <translation>This column of the sheet is no column of the current page:</translation>
    </message>
    <message>
        <source>这不是导出的表格 JSON 文件（没有栏位和记录）。</source>
        <translation>This is not an exported JSON table (no columns and records).</translation>
    </message>
    <message>
        <source>表格中有未结束的引号。</source>
        <translation>The sheet has a quote that is not closed.</translation>
    </message>
    <message>
        <source>比较</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>应用补丁</source>
        <translation>Apply Patch</translation>
    </message>
    <message>
        <source>导入表格</source>
        <translation>Import Sheet</translation>
    </message>
    <message>
        <source>正在比较数据...</source>
        <translation>Comparing the data...</translation>
    </message>
    <message>
        <source>正在导出当前页...</source>
        <translation>Exporting the current page...</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>所有云岚文件(*.tvd)</source>
        <translation>All Tavrin files (*.tvd)</translation>
    </message>
    <message>
        <source>云岚剧本文件(sceda??.tvd)</source>
        <translation>Tavrin scenario files (sceda??.tvd)</translation>
    </message>
    <message>
        <source>云岚剧本文件(sceda*.tvd)</source>
        <translation>Tavrin scenario files (sceda*.tvd)</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>是(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>否(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>云岚参数文件(param.tvd)</source>
        <translation>Tavrin parameter file (param.tvd)</translation>
    </message>
    <message>
        <source>无法从文件中的文字判断这个剧本是中文版还是日文版。
请选择它的语言：</source>
        <translation>The texts in the file do not tell whether this scenario is from the Chinese or the Japanese edition.
Choose its language:</translation>
    </message>
    <message>
        <source>中文(&amp;C)</source>
        <translation>&amp;Chinese</translation>
    </message>
    <message>
        <source>日文(&amp;J)</source>
        <translation>&amp;Japanese</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>不保存(&amp;D)</source>
        <translation>&amp;Don&apos;t Save</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>已保存到 %1</source>
        <translation>Saved to %1</translation>
    </message>
    <message>
        <source>已写入游戏内存</source>
        <translation>Written to the game&apos;s memory</translation>
    </message>
    <message>
        <source>功能介绍</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>更新历史</source>
        <translation>Change History</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <source>文件不存在。</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>这不是一个文件。</source>
        <translation>This is not a file.</translation>
    </message>
    <message>
        <source>系统拒绝打开这个文件。</source>
        <translation>The system refused to open the file.</translation>
    </message>
    <message>
        <source>文件是空的。</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>文件不完整：数据没有结束文件就结束了。</source>
        <translation>The file is incomplete: it ends before its data do.</translation>
    </message>
    <message>
        <source>这不是云岚的剧本文件。</source>
        <translation>This is not a Tavrin scenario file.</translation>
    </message>
    <message>
        <source>文件已损坏：压缩数据或表格数据不正确。</source>
        <translation>The file is damaged: its compressed data or its tables are not valid.</translation>
    </message>
    <message>
        <source>无法载入压缩库 ZorvLW。</source>
        <translation>The compression library ZorvLW cannot be loaded.</translation>
    </message>
    <message>
        <source>数据无法写成剧本文件。</source>
        <translation>The data cannot be written as a scenario file.</translation>
    </message>
    <message>
        <source>无法写入文件。</source>
        <translation>The file cannot be written.</translation>
    </message>
    <message>
        <source>文件或文件夹不存在。</source>
        <translation>The file or folder does not exist.</translation>
    </message>
    <message>
        <source>没有访问权限（文件或文件夹是只读的）。</source>
        <translation>Access is denied (the file or folder is read-only).</translation>
    </message>
    <message>
        <source>磁盘是只读的。</source>
        <translation>The disk is read-only.</translation>
    </message>
    <message>
        <source>磁盘已满。</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>文件超过了系统允许的大小。</source>
        <translation>The file is larger than the system allows.</translation>
    </message>
    <message>
        <source>文件正被其它程序使用。</source>
        <translation>The file is in use by another program.</translation>
    </message>
    <message>
        <source>读写磁盘时发生错误。</source>
        <translation>An error occurred while reading or writing the disk.</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>导入剧本数据</source>
        <translation>Import scenario data</translation>
    </message>
    <message>
        <source>增加军团</source>
        <translation>Add corps</translation>
    </message>
    <message>
        <source>增加建筑</source>
        <translation>Add building</translation>
    </message>
    <message>
        <source>载入时的数据</source>
        <translation>Data as loaded</translation>
    </message>
    <message>
        <source>（已保存）</source>
        <translation> (saved)</translation>
    </message>
    <message>
        <source>编辑历史</source>
        <translation>Edit history</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>重新应用未保存的修改</source>
        <translation>Apply the unsaved changes again</translation>
    </message>
    <message numerus="yes">
        <source>修改 %n 条记录</source>
        <translation>
            <numerusform>Edit %n record</numerusform>
            <numerusform>Edit %n records</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>能力全满: %n 名武将</source>
        <translation>
            <numerusform>Maximise abilities: %n general</numerusform>
            <numerusform>Maximise abilities: %n generals</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>所属设定: %n 名武将</source>
        <translation>
            <numerusform>Affiliation: %n general</numerusform>
            <numerusform>Affiliation: %n generals</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>删除 %n 个军团</source>
        <translation>
            <numerusform>Delete %n corps</numerusform>
            <numerusform>Delete %n corps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>删除 %n 个建筑</source>
        <translation>
            <numerusform>Delete %n building</numerusform>
            <numerusform>Delete %n buildings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>修改 %n 名武将</source>
        <translation>
            <numerusform>Edit %n general</numerusform>
            <numerusform>Edit %n generals</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>修改 %n 个势力</source>
        <translation>
            <numerusform>Edit %n force</numerusform>
            <numerusform>Edit %n forces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>修改 %n 个军团</source>
        <translation>
            <numerusform>Edit %n corps</numerusform>
            <numerusform>Edit %n corps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>修改 %n 个据点</source>
        <translation>
            <numerusform>Edit %n base</numerusform>
            <numerusform>Edit %n bases</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>修改 %n 件物品</source>
        <translation>
            <numerusform>Edit %n item</numerusform>
            <numerusform>Edit %n items</numerusform>
        </translation>
    </message>
    <message>
        <source>应用修改</source>
        <translation>Apply changes</translation>
    </message>
</context>
<context>
    <name>ListFilterBar</name>
    <message>
        <source>筛选 (Ctrl+L): 任一列含有的文字，或 标题=值，如 武勇&gt;80 势力=長波家 (= != &lt; &lt;= &gt; &gt;= ~)</source>
        <translation>Filter (Ctrl+L): text in any column, or caption=value, e.g. 武勇&gt;80 势力=長波家 (= != &lt; &lt;= &gt; &gt;= ~)</translation>
    </message>
    <message>
        <source>“%1”: 运算符前面要写列的标题</source>
        <translation>“%1”: write a column caption before the operator</translation>
    </message>
    <message>
        <source>“%1”: 列表中没有这个标题的列</source>
        <translation>“%1”: the list has no column with this caption</translation>
    </message>
    <message>
        <source>“%1”: 运算符后面缺少要比较的值</source>
        <translation>“%1”: the value to compare with is missing after the operator</translation>
    </message>
    <message>
        <source>“%1”: 比较大小要用整数</source>
        <translation>“%1”: comparing sizes needs a whole number</translation>
    </message>
    <message>
        <source>“%1”: 引号没有闭合</source>
        <translation>“%1”: a quotation mark is not closed</translation>
    </message>
    <message>
        <source>%1 / %2 行</source>
        <translation>%1 / %2 rows</translation>
    </message>
</context>
<context>
    <name>MapDock</name>
    <message>
        <source>地图</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>图层：</source>
        <translation>Layer:</translation>
    </message>
    <message>
        <source>郡</source>
        <translation>District</translation>
    </message>
    <message>
        <source>国</source>
        <translation>Province</translation>
    </message>
    <message>
        <source>地方</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>势力</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>数值：%1</source>
        <translation>Value: %1</translation>
    </message>
    <message>
        <source>（无）</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>最小值 %1</source>
        <translation>Minimum %1</translation>
    </message>
    <message>
        <source>最大值 %1</source>
        <translation>Maximum %1</translation>
    </message>
    <message>
        <source>(%1, %2)  郡：%3  国：%4  据点：%5  建筑：%6</source>
        <translation>(%1, %2)  District: %3  Province: %4  Base: %5  Building: %6</translation>
    </message>
    <message>
        <source>游戏的地图格不从内存读取：请先打开游戏所用的剧本，再连接游戏。</source>
        <translation>The game&apos;s map tiles are not read from its memory: open the scenario the game was started from first, then attach to the game.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Attach to Tavrin	F6</source>
        <translation>Attach to Tavrin	F6</translation>
    </message>
    <message>
        <source>Detach from Tavrin	F7</source>
        <translation>Detach from Tavrin	F7</translation>
    </message>
    <message>
        <source>Reattach	F8</source>
        <translation>Reattach	F8</translation>
    </message>
    <message>
        <source>打开剧本(&amp;O)...	Ctrl+O</source>
        <translation>&amp;Open Scenario...	Ctrl+O</translation>
    </message>
    <message>
        <source>切换回内存修改模式(&amp;B)</source>
        <translation>&amp;Back to Memory Mode</translation>
    </message>
    <message>
        <source>保存修改(&amp;S)	Ctrl+S</source>
        <translation>&amp;Save Changes	Ctrl+S</translation>
    </message>
    <message>
        <source>另存为(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>地方信息</source>
        <translation>Regions</translation>
    </message>
    <message>
        <source>国信息</source>
        <translation>Provinces</translation>
    </message>
    <message>
        <source>郡信息(A)</source>
        <translation>Districts</translation>
    </message>
    <message>
        <source>城郭信息</source>
        <translation>Castle Types</translation>
    </message>
    <message>
        <source>役职信息</source>
        <translation>Offices</translation>
    </message>
    <message>
        <source>官位信息</source>
        <translation>Court Ranks</translation>
    </message>
    <message>
        <source>设施信息</source>
        <translation>Facilities</translation>
    </message>
    <message>
        <source>兵种特性</source>
        <translation>Troop Types</translation>
    </message>
    <message>
        <source>战法信息</source>
        <translation>Tactics</translation>
    </message>
    <message>
        <source>技术信息</source>
        <translation>Technologies</translation>
    </message>
    <message>
        <source>文化信息</source>
        <translation>Cultures</translation>
    </message>
    <message>
        <source>诸势力信息</source>
        <translation>Other Forces</translation>
    </message>
    <message>
        <source>设置显示项目</source>
        <translation>Choose Columns</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>恢复默认设置</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>全局信息(&amp;G)</source>
        <translation>&amp;Global Information</translation>
    </message>
    <message>
        <source>势力信息(&amp;F)</source>
        <translation>&amp;Forces</translation>
    </message>
    <message>
        <source>军团信息(&amp;M)</source>
        <translation>&amp;Military Corps</translation>
    </message>
    <message>
        <source>据点信息(&amp;C)</source>
        <translation>&amp;Castles and Bases</translation>
    </message>
    <message>
        <source>历史武将(&amp;H)</source>
        <translation>&amp;Historical Generals</translation>
    </message>
    <message>
        <source>物品信息(&amp;I)</source>
        <translation>&amp;Items</translation>
    </message>
    <message>
        <source>建筑信息</source>
        <translation>Buildings</translation>
    </message>
    <message>
        <source>改名信息(&amp;S)</source>
        <translation>Re&amp;name Records</translation>
    </message>
    <message>
        <source>坐标信息</source>
        <translation>Map Tiles</translation>
    </message>
    <message>
        <source>其它</source>
        <translation>Other Tables</translation>
    </message>
    <message>
        <source>复制列表框内容到剪贴板	Ctrl+C</source>
        <translation>Copy List to Clipboard	Ctrl+C</translation>
    </message>
    <message>
        <source>刷新显示(&amp;R)	F5</source>
        <translation>&amp;Refresh	F5</translation>
    </message>
    <message>
        <source>重新载入	Ctrl+R</source>
        <translation>Reload	Ctrl+R</translation>
    </message>
    <message>
        <source>全选	Ctrl+A</source>
        <translation>Select All	Ctrl+A</translation>
    </message>
    <message>
        <source>反向选择</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>取消选择</source>
        <translation>Clear Selection</translation>
    </message>
    <message>
        <source>列表框标题顺序</source>
        <translation>Column Order</translation>
    </message>
    <message>
        <source>载入</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>设置...</source>
        <translation>Settings...</translation>
    </message>
    <message>
        <source>内存补丁</source>
        <translation>Memory Patches</translation>
    </message>
    <message>
        <source>查找(&amp;F)...	Ctrl+F</source>
        <translation>&amp;Find...	Ctrl+F</translation>
    </message>
    <message>
        <source>中文(&amp;C)</source>
        <translation>&amp;Chinese</translation>
    </message>
    <message>
        <source>日文(&amp;J)</source>
        <translation>&amp;Japanese</translation>
    </message>
    <message>
        <source>直接设定</source>
        <translation>Set Value</translation>
    </message>
    <message>
        <source>增加指定值</source>
        <translation>Add Value</translation>
    </message>
    <message>
        <source>减少指定值</source>
        <translation>Subtract Value</translation>
    </message>
    <message>
        <source>文本框编辑模式</source>
        <translation>Text Box Edit Mode</translation>
    </message>
    <message>
        <source>设定栏宽时不考虑标题长度</source>
        <translation>Ignore Header Length for Column Widths</translation>
    </message>
    <message>
        <source>总在最前面</source>
        <translation>Always on Top</translation>
    </message>
    <message>
        <source>状态栏(&amp;S)</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>日文-&gt;中文(&amp;J)...</source>
        <translation>&amp;Japanese -&gt; Chinese...</translation>
    </message>
    <message>
        <source>中文-&gt;日文(&amp;C)...</source>
        <translation>&amp;Chinese -&gt; Japanese...</translation>
    </message>
    <message>
        <source>中日文转换(&amp;C)</source>
        <translation>&amp;Chinese-Japanese Conversion</translation>
    </message>
    <message>
        <source>导入剧本数据...</source>
        <translation>Import Scenario Data...</translation>
    </message>
    <message>
        <source>游戏参数设定...</source>
        <translation>Game Parameters...</translation>
    </message>
    <message>
        <source>关于 TavrinEditor(&amp;A)...</source>
        <translation>&amp;About TavrinEditor...</translation>
    </message>
    <message>
        <source>功能介绍(&amp;I)</source>
        <translation>&amp;Introduction</translation>
    </message>
    <message>
        <source>更新历史(&amp;H)</source>
        <translation>Change &amp;History</translation>
    </message>
    <message>
        <source>FAQ(&amp;F)</source>
        <translation>&amp;FAQ</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>补丁(&amp;P)</source>
        <translation>&amp;Patch</translation>
    </message>
    <message>
        <source>搜索(&amp;S)</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>默认游戏语言(&amp;L)</source>
        <translation>Default Game &amp;Language</translation>
    </message>
    <message>
        <source>选项(&amp;O)</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>视图(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>其它(&amp;M)</source>
        <translation>&amp;More</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>多项修改</source>
        <translation>Edit Selected Items</translation>
    </message>
    <message>
        <source>人物关系</source>
        <translation>Personal Relations</translation>
    </message>
    <message>
        <source>能力全满</source>
        <translation>Maximise Abilities</translation>
    </message>
    <message>
        <source>战法全满</source>
        <translation>Learn All Tactics</translation>
    </message>
    <message>
        <source>所属设定...</source>
        <translation>Set Affiliation...</translation>
    </message>
    <message>
        <source>势力关系</source>
        <translation>Force Relations</translation>
    </message>
    <message>
        <source>增加势力</source>
        <translation>Add Force</translation>
    </message>
    <message>
        <source>删除势力</source>
        <translation>Delete Force</translation>
    </message>
    <message>
        <source>增加军团</source>
        <translation>Add Corps</translation>
    </message>
    <message>
        <source>删除军团</source>
        <translation>Delete Corps</translation>
    </message>
    <message>
        <source>增加建筑</source>
        <translation>Add Building</translation>
    </message>
    <message>
        <source>删除建筑</source>
        <translation>Delete Building</translation>
    </message>
    <message>
        <source>撤销(&amp;U)	Ctrl+Z</source>
        <translation>&amp;Undo	Ctrl+Z</translation>
    </message>
    <message>
        <source>重做(&amp;Y)	Ctrl+Y</source>
        <translation>&amp;Redo	Ctrl+Y</translation>
    </message>
    <message>
        <source>编辑历史(&amp;H)</source>
        <translation>Edit &amp;history</translation>
    </message>
    <message>
        <source>只看改动过的记录</source>
        <translation>Changed records only</translation>
    </message>
    <message>
        <source>查找下一个(&amp;N)	F3</source>
        <translation>Find &amp;Next	F3</translation>
    </message>
    <message>
        <source>查找上一个(&amp;P)	Shift+F3</source>
        <translation>Find &amp;Previous	Shift+F3</translation>
    </message>
    <message>
        <source>筛选列表(&amp;L)	Ctrl+L</source>
        <translation>Fi&amp;lter the List	Ctrl+L</translation>
    </message>
    <message>
        <source>地图(&amp;M)</source>
        <translation>&amp;Map</translation>
    </message>
    <message>
        <source>比较...</source>
        <translation>Compare...</translation>
    </message>
    <message>
        <source>应用补丁...</source>
        <translation>Apply Patch...</translation>
    </message>
    <message>
        <source>未保存的修改另存为补丁...</source>
        <translation>Save Unsaved Changes as Patch...</translation>
    </message>
    <message>
        <source>导出当前页...</source>
        <translation>Export Current Page...</translation>
    </message>
    <message>
        <source>导入表格...</source>
        <translation>Import Sheet...</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>数据已经改动,是否要先保存?</source>
        <translation>The data have been changed. Save them first?</translation>
    </message>
    <message>
        <source>请使用文件菜单下的保存命令
选择保存到内存或文件</source>
        <translation>Please use the Save command of the File menu
to save to memory or to the file</translation>
    </message>
    <message>
        <source>目前尚不支持存档的读取</source>
        <translation>Saved games cannot be read yet</translation>
    </message>
    <message>
        <source>数据已经在编辑器外被改动!
为防止错误，保存功能将被禁用</source>
        <translation>The data were changed outside the editor!
To prevent errors, saving is disabled</translation>
    </message>
    <message>
        <source>保存失败，请确认文件是否正被其它程序使用</source>
        <translation>Saving failed. Please check that the file is not in use by another program</translation>
    </message>
    <message>
        <source>你已经退出游戏</source>
        <translation>The game has exited</translation>
    </message>
    <message>
        <source>已经Attach到游戏</source>
        <translation>Already attached to the game</translation>
    </message>
    <message>
        <source>找不到游戏主程序，请确认它是否正在运行</source>
        <translation>The game cannot be found. Please check that it is running</translation>
    </message>
    <message>
        <source>未知的游戏版本</source>
        <translation>Unknown game version</translation>
    </message>
    <message>
        <source>Dettach失败</source>
        <translation>Detaching failed</translation>
    </message>
    <message>
        <source>尚未Attach到游戏，无需Dettach</source>
        <translation>Not attached to the game: nothing to detach</translation>
    </message>
    <message>
        <source>未找到搜索项</source>
        <translation>No matching item found</translation>
    </message>
    <message>
        <source>导入剧本数据失败</source>
        <translation>Importing the scenario data failed</translation>
    </message>
    <message>
        <source>剧本数据已导入，共 %1 项文字。
%2 个字符无法转换为当前数据的语言，已改为“?”。</source>
        <translation>The scenario data were imported: %1 texts.
%2 characters cannot be written in the language of the open data and became &quot;?&quot;.</translation>
    </message>
    <message>
        <source>新增军团失败</source>
        <translation>Adding the corps failed</translation>
    </message>
    <message>
        <source>新增建筑失败</source>
        <translation>Adding the building failed</translation>
    </message>
    <message>
        <source>游戏以其它用户的身份运行。请以该用户或 root 的身份运行编辑器。</source>
        <translation>The game runs as another user. Run the editor as that user or as root.</translation>
    </message>
    <message>
        <source>内核的 ptrace 限制 (kernel.yama.ptrace_scope = 1) 只允许读取子进程的内存。可用 sudo sysctl kernel.yama.ptrace_scope=0 放宽限制（重新启动后恢复），或用 sudo setcap cap_sys_ptrace=ep tavrin-editor 给编辑器 CAP_SYS_PTRACE 权限。</source>
        <translation>The kernel&apos;s ptrace restriction (kernel.yama.ptrace_scope = 1) only allows reading the memory of child processes. Relax it with sudo sysctl kernel.yama.ptrace_scope=0 (until the next reboot), or give the editor CAP_SYS_PTRACE with sudo setcap cap_sys_ptrace=ep tavrin-editor.</translation>
    </message>
    <message>
        <source>内核的 ptrace 限制 (kernel.yama.ptrace_scope = 2) 只允许具有 CAP_SYS_PTRACE 权限的程序读取游戏。可用 sudo setcap cap_sys_ptrace=ep tavrin-editor 给编辑器该权限，或以 root 的身份运行编辑器。</source>
        <translation>The kernel&apos;s ptrace restriction (kernel.yama.ptrace_scope = 2) only lets programs with CAP_SYS_PTRACE read the game. Give the editor that capability with sudo setcap cap_sys_ptrace=ep tavrin-editor, or run the editor as root.</translation>
    </message>
    <message>
        <source>内核的 ptrace 限制 (kernel.yama.ptrace_scope = 3) 禁止读取其它进程的内存，重新启动系统之前无法解除。</source>
        <translation>The kernel&apos;s ptrace restriction (kernel.yama.ptrace_scope = 3) forbids reading other processes&apos; memory until the system is restarted.</translation>
    </message>
    <message>
        <source>游戏以更高的权限运行。请以管理员身份运行编辑器。</source>
        <translation>The game runs with higher rights. Run the editor as administrator.</translation>
    </message>
    <message>
        <source>找到了游戏进程，但编辑器没有读写它的内存的权限。</source>
        <translation>The game&apos;s process was found, but the editor has no permission to read and write its memory.</translation>
    </message>
    <message>
        <source>请选择势力、军团长和主城。</source>
        <translation>Choose a force, a commander and a main base.</translation>
    </message>
    <message>
        <source>请选择建筑类型，并输入范围内的X坐标和Y坐标。</source>
        <translation>Choose a building type and enter an X and a Y coordinate within their ranges.</translation>
    </message>
    <message>
        <source>选定的势力不存在。</source>
        <translation>The chosen force does not exist.</translation>
    </message>
    <message>
        <source>选定的武将不存在。</source>
        <translation>The chosen general does not exist.</translation>
    </message>
    <message>
        <source>选定的主城不存在。</source>
        <translation>The chosen main base does not exist.</translation>
    </message>
    <message>
        <source>军团0-79都已被使用，没有空闲的军团。</source>
        <translation>Corps 0-79 are all in use; no corps is free.</translation>
    </message>
    <message>
        <source>该势力的军团数已达上限（9个）。</source>
        <translation>The force already has the most corps it can have (9).</translation>
    </message>
    <message>
        <source>选定的武将已是其它军团的军团长。</source>
        <translation>The chosen general already commands another corps.</translation>
    </message>
    <message>
        <source>选定的建筑类型不存在。</source>
        <translation>The chosen building type does not exist.</translation>
    </message>
    <message>
        <source>坐标不在地图范围内。</source>
        <translation>The coordinates lie off the map.</translation>
    </message>
    <message>
        <source>该建筑类型的规模不受支持（规模X与规模Y须相同，且为1至3）。</source>
        <translation>Buildings of this type&apos;s size are not supported (size X and size Y must be equal and 1 to 3).</translation>
    </message>
    <message>
        <source>建筑的占地超出了地图的边缘。</source>
        <translation>The building&apos;s footprint runs over the edge of the map.</translation>
    </message>
    <message>
        <source>该坐标的地块不属于任何郡。</source>
        <translation>The tile at these coordinates belongs to no district.</translation>
    </message>
    <message>
        <source>建筑的占地中有地块属于其它郡。</source>
        <translation>A tile of the building&apos;s footprint belongs to another district.</translation>
    </message>
    <message>
        <source>建筑的占地中已有其它建筑。</source>
        <translation>A tile of the building&apos;s footprint already holds a building.</translation>
    </message>
    <message>
        <source>建筑数已达上限，没有空闲的建筑记录。</source>
        <translation>All building records are in use; no building is free.</translation>
    </message>
    <message>
        <source>无法打开剧本
请确认文件是否正确或正在被其它程序使用</source>
        <translation>Cannot open the scenario
Please check that the file is correct and not in use by another program</translation>
    </message>
    <message>
        <source>数据已经改动，是否保存修改?</source>
        <translation>The data have changed. Save the changes?</translation>
    </message>
    <message>
        <source>找不到帮助文件</source>
        <translation>The help file cannot be found</translation>
    </message>
    <message>
        <source>游戏退出或改动前有未保存的修改。
是否把这些修改重新应用到游戏数据?</source>
        <translation>There were unsaved changes before the game ended or changed.
Apply these changes to the game data again?</translation>
    </message>
    <message>
        <source>以下修改被拒绝，没有重新应用:</source>
        <translation>These changes were refused and not applied again:</translation>
    </message>
    <message>
        <source>没有找到差异</source>
        <translation>No differences were found</translation>
    </message>
    <message>
        <source>以下修改无法应用。
是否应用其余的修改？选择“否”则什么都不修改。</source>
        <translation>These changes cannot be applied.
Apply the other changes? With "No" nothing is changed.</translation>
    </message>
    <message>
        <source>无法读取补丁文件，没有做任何修改</source>
        <translation>The patch file cannot be read; nothing was changed</translation>
    </message>
    <message>
        <source>无法读取表格文件，没有做任何修改</source>
        <translation>The sheet cannot be read; nothing was changed</translation>
    </message>
    <message>
        <source>表格中有 %1 行的序号不是这个表的记录，已跳过。</source>
        <translation>%1 rows of the sheet have an index that names no record of this table; they were skipped.</translation>
    </message>
    <message>
        <source>无法写入文件</source>
        <translation>The file cannot be written</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>共有%d项被选择</source>
        <translation>%d items selected</translation>
    </message>
    <message>
        <source>云岚剧本文件</source>
        <translation>Tavrin scenario file</translation>
    </message>
    <message>
        <source>云岚PK剧本文件</source>
        <translation>Tavrin PK scenario file</translation>
    </message>
</context>
<context>
    <name>Version</name>
    <message>
        <source>云岚日文试玩版</source>
        <translation>Tavrin Japanese trial</translation>
    </message>
    <message>
        <source>云岚日文1.0版</source>
        <translation>Tavrin Japanese 1.0</translation>
    </message>
    <message>
        <source>云岚日文1.01版</source>
        <translation>Tavrin Japanese 1.01</translation>
    </message>
    <message>
        <source>云岚日文1.02版</source>
        <translation>Tavrin Japanese 1.02</translation>
    </message>
    <message>
        <source>云岚中文1.0版</source>
        <translation>Tavrin Chinese 1.0</translation>
    </message>
    <message>
        <source>云岚日文PK1.0版</source>
        <translation>Tavrin Japanese PK 1.0</translation>
    </message>
    <message>
        <source>云岚日文PK1.02版</source>
        <translation>Tavrin Japanese PK 1.02</translation>
    </message>
    <message>
        <source>云岚日文PK1.12版</source>
        <translation>Tavrin Japanese PK 1.12</translation>
    </message>
    <message>
        <source>云岚中文PK1.0版</source>
        <translation>Tavrin Chinese PK 1.0</translation>
    </message>
    <message>
        <source>云岚中文PK1.01版</source>
        <translation>Tavrin Chinese PK 1.01</translation>
    </message>
</context>
<context>
    <name>tavrin::CAlignDlg</name>
    <message>
        <source>解除全部</source>
        <translation>Clear All</translation>
    </message>
</context>
<context>
    <name>tavrin::CDataEditDlg</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>(只读)</source>
        <translation>(read-only)</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>更多修改参见右键菜单</source>
        <translation>More edits in the context menu</translation>
    </message>
    <message>
        <source>同盟期间:</source>
        <translation>Alliance periods:</translation>
    </message>
    <message>
        <source>停战期间:</source>
        <translation>Truce periods:</translation>
    </message>
    <message>
        <source>势力</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>军团长</source>
        <translation>Commander</translation>
    </message>
    <message>
        <source>主城</source>
        <translation>Main base</translation>
    </message>
    <message>
        <source>注：本功能假定你选定的武将身份不为君主或都督，主城无主</source>
        <translation>Note: this assumes the chosen general is neither a lord nor a governor, and the main base has no owner</translation>
    </message>
    <message>
        <source>故不会变更选定武将原属势力或军团的首长（选定武将原为君主或都督时）</source>
        <translation>so the head of the general&apos;s former force or corps is not changed (when the general was a lord or governor)</translation>
    </message>
    <message>
        <source>也不会更新主城原有武将的所属势力（主城有主时）</source>
        <translation>nor the force of the generals already at the main base (when it has an owner)</translation>
    </message>
    <message>
        <source>势力设定:</source>
        <translation>Force setting:</translation>
    </message>
    <message>
        <source>城市设定:</source>
        <translation>City setting:</translation>
    </message>
    <message>
        <source>建筑类型</source>
        <translation>Building type</translation>
    </message>
    <message>
        <source>X坐标</source>
        <translation>X coordinate</translation>
    </message>
    <message>
        <source>Y坐标</source>
        <translation>Y coordinate</translation>
    </message>
    <message>
        <source>作为以下城市的建物：</source>
        <translation>As the building of this city:</translation>
    </message>
    <message>
        <source>导入剧本数据</source>
        <translation>Import Scenario Data</translation>
    </message>
    <message>
        <source>新增军团</source>
        <translation>Add Corps</translation>
    </message>
    <message>
        <source>新增建筑</source>
        <translation>Add Building</translation>
    </message>
    <message>
        <source>多项修改</source>
        <translation>Edit Selected Items</translation>
    </message>
    <message>
        <source>减少后会低于下限</source>
        <translation>would go below the minimum</translation>
    </message>
    <message>
        <source>增加后会超过上限</source>
        <translation>would go above the maximum</translation>
    </message>
    <message>
        <source>现有的值不在范围内</source>
        <translation>the present value is out of range</translation>
    </message>
    <message>
        <source>该项目不接受新的值</source>
        <translation>the field does not accept the new value</translation>
    </message>
    <message>
        <source>文本框编辑模式：增加指定值（每项记录现有的值加上输入的数值）</source>
        <translation>Text box edit mode: Add Value (the number typed is added to each record&apos;s present value)</translation>
    </message>
    <message>
        <source>文本框编辑模式：减少指定值（每项记录现有的值减去输入的数值）</source>
        <translation>Text box edit mode: Subtract Value (the number typed is subtracted from each record&apos;s present value)</translation>
    </message>
    <message>
        <source>以下记录未被修改：</source>
        <translation>These records were not changed:</translation>
    </message>
    <message>
        <source>%1 %2：%3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>……另有%1项未被修改</source>
        <translation>...and %1 more not changed</translation>
    </message>
</context>
<context>
    <name>tavrin::CDataSearchDlg</name>
    <message>
        <source>查找</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>类别</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>查找内容</source>
        <translation>Find what</translation>
    </message>
    <message>
        <source>查找所有满足条件的项目</source>
        <translation>Find all matching items</translation>
    </message>
    <message>
        <source>模糊查找</source>
        <translation>Partial match</translation>
    </message>
    <message>
        <source>在选定项中查找</source>
        <translation>Search in selection</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>tavrin::CGameEditComboBoxBase</name>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>tavrin::CGameEditListCtrlBase</name>
    <message>
        <source>全部选中</source>
        <translation>Check All</translation>
    </message>
    <message>
        <source>反向选择</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>取消选择</source>
        <translation>Clear Selection</translation>
    </message>
</context>
<context>
    <name>tavrin::CGameEditStrBoxBase</name>
    <message>
        <source>最长字符数:%1个字节</source>
        <translation>Maximum length: %1 bytes</translation>
    </message>
</context>
<context>
    <name>tavrin::CGameEditTextBoxBase</name>
    <message>
        <source>范围:%1-%2</source>
        <translation>Range: %1-%2</translation>
    </message>
</context>
<context>
    <name>tavrin::CHeaderOrderDlg</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>列表框显示项目设置</source>
        <translation>Columns to Show</translation>
    </message>
</context>
<context>
    <name>tavrin::CParamEditDlg</name>
    <message>
        <source>修改</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>读取参数设定文件失败</source>
        <translation>Could not read the parameter file</translation>
    </message>
    <message>
        <source>整数</source>
        <translation>Integer</translation>
    </message>
    <message>
        <source>参数不能为空</source>
        <translation>A parameter cannot be empty</translation>
    </message>
    <message>
        <source>参数不能包含空白字符</source>
        <translation>A parameter cannot contain white space</translation>
    </message>
    <message>
        <source>保存参数设定文件失败</source>
        <translation>Could not save the parameter file</translation>
    </message>
</context>
<context>
    <name>tavrin::ui::TableListModel</name>
    <message>
        <source>上次保存时: %1</source>
        <translation>At the last save: %1</translation>
    </message>
</context>
</TS>
