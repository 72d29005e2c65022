<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
<context>
    <name>ChangeSet</name>
    <message>
        <source>表</source>
        <translation>표</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>栏位</source>
        <translation>항목</translation>
    </message>
    <message>
        <source>修改前</source>
        <translation>변경 전</translation>
    </message>
    <message>
        <source>修改后</source>
        <translation>변경 후</translation>
    </message>
    <message>
        <source>当前值</source>
        <translation>현재 값</translation>
    </message>
    <message>
        <source>（所有的表）</source>
        <translation>(모든 표)</translation>
    </message>
    <message>
        <source>（所有的栏位）</source>
        <translation>(모든 항목)</translation>
    </message>
    <message>
        <source>表(&amp;T):</source>
        <translation>표(&amp;T):</translation>
    </message>
    <message>
        <source>栏位(&amp;C):</source>
        <translation>항목(&amp;C):</translation>
    </message>
    <message>
        <source>修改前: %1    修改后: %2</source>
        <translation>변경 전: %1    변경 후: %2</translation>
    </message>
    <message>
        <source>显示 %1 / %2 项修改，选中 %3 项</source>
        <translation>변경 %2개 중 %1개 표시, %3개 선택</translation>
    </message>
    <message>
        <source>当前数据既不是修改前的值，也不是修改后的值</source>
        <translation>현재 데이터는 변경 전 값도 변경 후 값도 아닙니다</translation>
    </message>
    <message>
        <source>全选(&amp;A)</source>
        <translation>모두 선택(&amp;A)</translation>
    </message>
    <message>
        <source>应用所选的修改(&amp;P)</source>
        <translation>선택한 변경 적용(&amp;P)</translation>
    </message>
    <message>
        <source>所选的修改另存为补丁(&amp;S)...</source>
        <translation>선택한 변경을 패치로 저장(&amp;S)...</translation>
    </message>
    <message>
        <source>比较什么?</source>
        <translation>무엇을 비교할까요?</translation>
    </message>
    <message>
        <source>当前数据与另一个剧本文件(&amp;F)</source>
        <translation>현재 데이터와 다른 시나리오 파일(&amp;F)</translation>
    </message>
    <message>
        <source>当前数据与磁盘上的原文件(&amp;D)</source>
        <translation>현재 데이터와 디스크의 원래 파일(&amp;D)</translation>
    </message>
    <message>
        <source>当前数据与正在运行的游戏(&amp;G)</source>
        <translation>현재 데이터와 실행 중인 게임(&amp;G)</translation>
    </message>
    <message>
        <source>两个剧本文件（只查看）(&amp;T)</source>
        <translation>두 시나리오 파일 (보기만)(&amp;T)</translation>
    </message>
    <message>
        <source>导出当前页</source>
        <translation>현재 페이지 내보내기</translation>
    </message>
    <message>
        <source>显示的栏位(&amp;S)</source>
        <translation>표시된 항목(&amp;S)</translation>
    </message>
    <message>
        <source>所有的栏位(&amp;A)</source>
        <translation>모든 항목(&amp;A)</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>레코드</translation>
    </message>
    <message>
        <source>列表中显示的记录，按列表的顺序(&amp;L)</source>
        <translation>목록에 표시된 레코드, 목록 순서대로(&amp;L)</translation>
    </message>
    <message>
        <source>所有的记录(&amp;R)</source>
        <translation>모든 레코드(&amp;R)</translation>
    </message>
    <message>
        <source>补丁文件(*.json)</source>
        <translation>패치 파일(*.json)</translation>
    </message>
    <message>
        <source>CSV 表格(*.csv)</source>
        <translation>CSV 표(*.csv)</translation>
    </message>
    <message>
        <source>JSON 表格(*.json)</source>
        <translation>JSON 표(*.json)</translation>
    </message>
    <message>
        <source>当前数据已不是修改前的值</source>
        <translation>현재 데이터가 더 이상 변경 전 값이 아닙니다</translation>
    </message>
    <message>
        <source>文字无法用数据的游戏语言写入，或超出了栏位的长度</source>
        <translation>이 문자는 데이터의 게임 언어로 쓸 수 없거나 항목 길이를 넘습니다</translation>
    </message>
    <message>
        <source>该栏位不接受这个值</source>
        <translation>이 항목은 이 값을 받지 않습니다</translation>
    </message>
    <message>
        <source>该栏位不能直接修改，其它修改之后也没有显示新的值</source>
        <translation>이 항목은 직접 바꿀 수 없고, 다른 변경 후에도 새 값이 되지 않습니다</translation>
    </message>
    <message>
        <source>这不是 JSON 文件。</source>
        <translation>JSON 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>这不是补丁文件（没有版本或修改列表）。</source>
        <translation>패치 파일이 아닙니다 (버전이나 변경 목록이 없습니다).</translation>
    </message>
    <message>
        <source>补丁文件的版本不受支持。</source>
        <translation>이 버전의 패치 파일은 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>补丁中有一项修改缺少内容，或指向不存在的栏位。</source>
        <translation>패치의 변경 중 하나에 내용이 빠졌거나, 없는 항목을 가리킵니다.</translation>
    </message>
    <message>
        <source>表格没有标题行。</source>
        <translation>표에 제목 행이 없습니다.</translation>
    </message>
    <message>
        <source>表格没有“index”栏。</source>
        <translation>표에 "index" 열이 없습니다.</translation>
    </message>
    <message>
        <source>表格的这一栏不是当前页的栏位:</source>
        <translation>표의 이 열은 현재 페이지의 항목이 아닙니다:</translation>
    </message>
    <message>
        <source>这不是导出的表格 JSON 文件（没有栏位和记录）。</source>
        <translation>내보낸 표의 JSON 파일이 아닙니다 (항목과 레코드가 없습니다).</translation>
    </message>
    <message>
        <source>表格中有未结束的引号。</source>
        <translation>표에 닫히지 않은 따옴표가 있습니다.</translation>
    </message>
    <message>
        <source>比较</source>
        <translation>비교</translation>
    </message>
    <message>
        <source>应用补丁</source>
        <translation>패치 적용</translation>
    </message>
    <message>
        <source>导入表格</source>
        <translation>표 가져오기</translation>
    </message>
    <message>
        <source>正在比较数据...</source>
        <translation>데이터를 비교하는 중...</translation>
    </message>
    <message>
        <source>正在导出当前页...</source>
        <translation>현재 페이지를 내보내는 중...</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>所有云岚文件(*.tvd)</source>
        <translation>모든 Tavrin 파일(*.tvd)</translation>
    </message>
    <message>
        <source>云岚剧本文件(sceda??.tvd)</source>
        <translation>Tavrin 시나리오 파일(sceda??.tvd)</translation>
    </message>
    <message>
        <source>云岚剧本文件(sceda*.tvd)</source>
        <translation>Tavrin 시나리오 파일(sceda*.tvd)</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>是(&amp;Y)</source>
        <translation>예(&amp;Y)</translation>
    </message>
    <message>
        <source>否(&amp;N)</source>
        <translation>아니요(&amp;N)</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>云岚参数文件(param.tvd)</source>
        <translation>운람 파라미터 파일(param.tvd)</translation>
    </message>
    <message>
        <source>无法从文件中的文字判断这个剧本是中文版还是日文版。
请选择它的语言：</source>
        <translation>파일의 문자로는 이 시나리오가 중국어판인지 일본어판인지 판단할 수 없습니다.
언어를 선택하십시오:</translation>
    </message>
    <message>
        <source>中文(&amp;C)</source>
        <translation>중국어(&amp;C)</translation>
    </message>
    <message>
        <source>日文(&amp;J)</source>
        <translation>일본어(&amp;J)</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <source>不保存(&amp;D)</source>
        <translation>저장 안 함(&amp;D)</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>已保存到 %1</source>
        <translation>%1에 저장했습니다</translation>
    </message>
    <message>
        <source>已写入游戏内存</source>
        <translation>게임 메모리에 썼습니다</translation>
    </message>
    <message>
        <source>功能介绍</source>
        <translation>기능 소개</translation>
    </message>
    <message>
        <source>更新历史</source>
        <translation>업데이트 기록</translation>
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
        <translation>파일이 없습니다.</translation>
    </message>
    <message>
        <source>这不是一个文件。</source>
        <translation>파일이 아닙니다.</translation>
    </message>
    <message>
        <source>系统拒绝打开这个文件。</source>
        <translation>시스템이 이 파일을 여는 것을 거부했습니다.</translation>
    </message>
    <message>
        <source>文件是空的。</source>
        <translation>파일이 비어 있습니다.</translation>
    </message>
    <message>
        <source>文件不完整：数据没有结束文件就结束了。</source>
        <translation>파일이 불완전합니다. 데이터가 끝나기 전에 파일이 끝났습니다.</translation>
    </message>
    <message>
        <source>这不是云岚的剧本文件。</source>
        <translation>Tavrin 시나리오 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>文件已损坏：压缩数据或表格数据不正确。</source>
        <translation>파일이 손상되었습니다. 압축 데이터 또는 테이블 데이터가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>无法载入压缩库 ZorvLW。</source>
        <translation>압축 라이브러리 ZorvLW를 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>数据无法写成剧本文件。</source>
        <translation>데이터를 시나리오 파일로 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>无法写入文件。</source>
        <translation>파일에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>文件或文件夹不存在。</source>
        <translation>파일 또는 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>没有访问权限（文件或文件夹是只读的）。</source>
        <translation>접근 권한이 없습니다(파일 또는 폴더가 읽기 전용입니다).</translation>
    </message>
    <message>
        <source>磁盘是只读的。</source>
        <translation>디스크가 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>磁盘已满。</source>
        <translation>디스크가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>文件超过了系统允许的大小。</source>
        <translation>파일이 시스템이 허용하는 크기를 넘었습니다.</translation>
    </message>
    <message>
        <source>文件正被其它程序使用。</source>
        <translation>다른 프로그램이 파일을 사용 중입니다.</translation>
    </message>
    <message>
        <source>读写磁盘时发生错误。</source>
        <translation>디스크를 읽거나 쓰는 중에 오류가 발생했습니다.</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>导入剧本数据</source>
        <translation>시나리오 데이터 가져오기</translation>
    </message>
    <message>
        <source>增加军团</source>
        <translation>군단 추가</translation>
    </message>
    <message>
        <source>增加建筑</source>
        <translation>건물 추가</translation>
    </message>
    <message>
        <source>载入时的数据</source>
        <translation>불러온 때의 데이터</translation>
    </message>
    <message>
        <source>（已保存）</source>
        <translation> (저장됨)</translation>
    </message>
    <message>
        <source>编辑历史</source>
        <translation>편집 기록</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>重新应用未保存的修改</source>
        <translation>저장하지 않은 변경 다시 적용</translation>
    </message>
    <message numerus="yes">
        <source>修改 %n 条记录</source>
        <translation>
            <numerusform>레코드 %n개 수정</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>能力全满: %n 名武将</source>
        <translation>
            <numerusform>능력 최대: 무장 %n명</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>所属设定: %n 名武将</source>
        <translation>
            <numerusform>소속 설정: 무장 %n명</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>删除 %n 个军团</source>
        <translation>
            <numerusform>군단 %n개 삭제</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>删除 %n 个建筑</source>
        <translation>
            <numerusform>건물 %n개 삭제</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>修改 %n 名武将</source>
        <translation>
            <numerusform>무장 %n명 수정</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>修改 %n 个势力</source>
        <translation>
            <numerusform>세력 %n개 수정</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>修改 %n 个军团</source>
        <translation>
            <numerusform>군단 %n개 수정</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>修改 %n 个据点</source>
        <translation>
            <numerusform>거점 %n개 수정</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>修改 %n 件物品</source>
        <translation>
            <numerusform>물품 %n개 수정</numerusform>
        </translation>
    </message>
    <message>
        <source>应用修改</source>
        <translation>변경 적용</translation>
    </message>
</context>
<context>
    <name>ListFilterBar</name>
    <message>
        <source>筛选 (Ctrl+L): 任一列含有的文字，或 标题=值，如 武勇&gt;80 势力=長波家 (= != &lt; &lt;= &gt; &gt;= ~)</source>
        <translation>필터 (Ctrl+L): 아무 열에 포함된 글자, 또는 제목=값 (예: 武勇&gt;80 势力=長波家) (= != &lt; &lt;= &gt; &gt;= ~)</translation>
    </message>
    <message>
        <source>“%1”: 运算符前面要写列的标题</source>
        <translation>“%1”: 연산자 앞에 열 제목을 써야 합니다</translation>
    </message>
    <message>
        <source>“%1”: 列表中没有这个标题的列</source>
        <translation>“%1”: 목록에 이 제목의 열이 없습니다</translation>
    </message>
    <message>
        <source>“%1”: 运算符后面缺少要比较的值</source>
        <translation>“%1”: 연산자 뒤에 비교할 값이 없습니다</translation>
    </message>
    <message>
        <source>“%1”: 比较大小要用整数</source>
        <translation>“%1”: 크기 비교에는 정수를 써야 합니다</translation>
    </message>
    <message>
        <source>“%1”: 引号没有闭合</source>
        <translation>“%1”: 따옴표가 닫히지 않았습니다</translation>
    </message>
    <message>
        <source>%1 / %2 行</source>
        <translation>%1 / %2행</translation>
    </message>
</context>
<context>
    <name>MapDock</name>
    <message>
        <source>地图</source>
        <translation>지도</translation>
    </message>
    <message>
        <source>图层：</source>
        <translation>레이어:</translation>
    </message>
    <message>
        <source>郡</source>
        <translation>군</translation>
    </message>
    <message>
        <source>国</source>
        <translation>국</translation>
    </message>
    <message>
        <source>地方</source>
        <translation>지방</translation>
    </message>
    <message>
        <source>势力</source>
        <translation>세력</translation>
    </message>
    <message>
        <source>数值：%1</source>
        <translation>수치: %1</translation>
    </message>
    <message>
        <source>（无）</source>
        <translation>(없음)</translation>
    </message>
    <message>
        <source>最小值 %1</source>
        <translation>최솟값 %1</translation>
    </message>
    <message>
        <source>最大值 %1</source>
        <translation>최댓값 %1</translation>
    </message>
    <message>
        <source>(%1, %2)  郡：%3  国：%4  据点：%5  建筑：%6</source>
        <translation>(%1, %2)  군: %3  국: %4  거점: %5  건물: %6</translation>
    </message>
    <message>
        <source>游戏的地图格不从内存读取：请先打开游戏所用的剧本，再连接游戏。</source>
        <translation>게임의 지도 타일은 메모리에서 읽지 않습니다. 먼저 게임이 사용하는 시나리오를 연 다음 게임에 연결하십시오.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Attach to Tavrin	F6</source>
        <translation>Tavrin에 연결	F6</translation>
    </message>
    <message>
        <source>Detach from Tavrin	F7</source>
        <translation>Tavrin에서 분리	F7</translation>
    </message>
    <message>
        <source>Reattach	F8</source>
        <translation>다시 연결	F8</translation>
    </message>
    <message>
        <source>打开剧本(&amp;O)...	Ctrl+O</source>
        <translation>시나리오 열기(&amp;O)...	Ctrl+O</translation>
    </message>
    <message>
        <source>切换回内存修改模式(&amp;B)</source>
        <translation>메모리 수정 모드로 돌아가기(&amp;B)</translation>
    </message>
    <message>
        <source>保存修改(&amp;S)	Ctrl+S</source>
        <translation>변경 내용 저장(&amp;S)	Ctrl+S</translation>
    </message>
    <message>
        <source>另存为(&amp;A)...</source>
        <translation>다른 이름으로 저장(&amp;A)...</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>地方信息</source>
        <translation>지방 정보</translation>
    </message>
    <message>
        <source>国信息</source>
        <translation>국 정보</translation>
    </message>
    <message>
        <source>郡信息(A)</source>
        <translation>군 정보(A)</translation>
    </message>
    <message>
        <source>城郭信息</source>
        <translation>성곽 정보</translation>
    </message>
    <message>
        <source>役职信息</source>
        <translation>직책 정보</translation>
    </message>
    <message>
        <source>官位信息</source>
        <translation>관위 정보</translation>
    </message>
    <message>
        <source>设施信息</source>
        <translation>시설 정보</translation>
    </message>
    <message>
        <source>兵种特性</source>
        <translation>병종 특성</translation>
    </message>
    <message>
        <source>战法信息</source>
        <translation>전법 정보</translation>
    </message>
    <message>
        <source>技术信息</source>
        <translation>기술 정보</translation>
    </message>
    <message>
        <source>文化信息</source>
        <translation>문화 정보</translation>
    </message>
    <message>
        <source>诸势力信息</source>
        <translation>제세력 정보</translation>
    </message>
    <message>
        <source>设置显示项目</source>
        <translation>표시 항목 설정</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>恢复默认设置</source>
        <translation>기본 설정으로 복원</translation>
    </message>
    <message>
        <source>全局信息(&amp;G)</source>
        <translation>전체 정보(&amp;G)</translation>
    </message>
    <message>
        <source>势力信息(&amp;F)</source>
        <translation>세력 정보(&amp;F)</translation>
    </message>
    <message>
        <source>军团信息(&amp;M)</source>
        <translation>군단 정보(&amp;M)</translation>
    </message>
    <message>
        <source>据点信息(&amp;C)</source>
        <translation>거점 정보(&amp;C)</translation>
    </message>
    <message>
        <source>历史武将(&amp;H)</source>
        <translation>역사 무장(&amp;H)</translation>
    </message>
    <message>
        <source>物品信息(&amp;I)</source>
        <translation>아이템 정보(&amp;I)</translation>
    </message>
    <message>
        <source>建筑信息</source>
        <translation>건물 정보</translation>
    </message>
    <message>
        <source>改名信息(&amp;S)</source>
        <translation>개명 정보(&amp;S)</translation>
    </message>
    <message>
        <source>坐标信息</source>
        <translation>좌표 정보</translation>
    </message>
    <message>
        <source>其它</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>复制列表框内容到剪贴板	Ctrl+C</source>
        <translation>목록 내용을 클립보드에 복사	Ctrl+C</translation>
    </message>
    <message>
        <source>刷新显示(&amp;R)	F5</source>
        <translation>새로 고침(&amp;R)	F5</translation>
    </message>
    <message>
        <source>重新载入	Ctrl+R</source>
        <translation>다시 불러오기	Ctrl+R</translation>
    </message>
    <message>
        <source>全选	Ctrl+A</source>
        <translation>모두 선택	Ctrl+A</translation>
    </message>
    <message>
        <source>反向选择</source>
        <translation>선택 반전</translation>
    </message>
    <message>
        <source>取消选择</source>
        <translation>선택 취소</translation>
    </message>
    <message>
        <source>列表框标题顺序</source>
        <translation>목록 제목 순서</translation>
    </message>
    <message>
        <source>载入</source>
        <translation>불러오기</translation>
    </message>
    <message>
        <source>设置...</source>
        <translation>설정...</translation>
    </message>
    <message>
        <source>内存补丁</source>
        <translation>메모리 패치</translation>
    </message>
    <message>
        <source>查找(&amp;F)...	Ctrl+F</source>
        <translation>찾기(&amp;F)...	Ctrl+F</translation>
    </message>
    <message>
        <source>中文(&amp;C)</source>
        <translation>중국어(&amp;C)</translation>
    </message>
    <message>
        <source>日文(&amp;J)</source>
        <translation>일본어(&amp;J)</translation>
    </message>
    <message>
        <source>直接设定</source>
        <translation>직접 설정</translation>
    </message>
    <message>
        <source>增加指定值</source>
        <translation>지정 값만큼 증가</translation>
    </message>
    <message>
        <source>减少指定值</source>
        <translation>지정 값만큼 감소</translation>
    </message>
    <message>
        <source>文本框编辑模式</source>
        <translation>텍스트 상자 편집 모드</translation>
    </message>
    <message>
        <source>设定栏宽时不考虑标题长度</source>
        <translation>열 너비 설정 시 제목 길이 무시</translation>
    </message>
    <message>
        <source>总在最前面</source>
        <translation>항상 위에 표시</translation>
    </message>
    <message>
        <source>状态栏(&amp;S)</source>
        <translation>상태 표시줄(&amp;S)</translation>
    </message>
    <message>
        <source>日文-&gt;中文(&amp;J)...</source>
        <translation>일본어-&gt;중국어(&amp;J)...</translation>
    </message>
    <message>
        <source>中文-&gt;日文(&amp;C)...</source>
        <translation>중국어-&gt;일본어(&amp;C)...</translation>
    </message>
    <message>
        <source>中日文转换(&amp;C)</source>
        <translation>중일 변환(&amp;C)</translation>
    </message>
    <message>
        <source>导入剧本数据...</source>
        <translation>시나리오 데이터 가져오기...</translation>
    </message>
    <message>
        <source>游戏参数设定...</source>
        <translation>게임 매개변수 설정...</translation>
    </message>
    <message>
        <source>关于 TavrinEditor(&amp;A)...</source>
        <translation>TavrinEditor 정보(&amp;A)...</translation>
    </message>
    <message>
        <source>功能介绍(&amp;I)</source>
        <translation>기능 소개(&amp;I)</translation>
    </message>
    <message>
        <source>更新历史(&amp;H)</source>
        <translation>업데이트 기록(&amp;H)</translation>
    </message>
    <message>
        <source>FAQ(&amp;F)</source>
        <translation>FAQ(&amp;F)</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>补丁(&amp;P)</source>
        <translation>패치(&amp;P)</translation>
    </message>
    <message>
        <source>搜索(&amp;S)</source>
        <translation>검색(&amp;S)</translation>
    </message>
    <message>
        <source>默认游戏语言(&amp;L)</source>
        <translation>기본 게임 언어(&amp;L)</translation>
    </message>
    <message>
        <source>选项(&amp;O)</source>
        <translation>옵션(&amp;O)</translation>
    </message>
    <message>
        <source>视图(&amp;V)</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>其它(&amp;M)</source>
        <translation>기타(&amp;M)</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>多项修改</source>
        <translation>일괄 수정</translation>
    </message>
    <message>
        <source>人物关系</source>
        <translation>인물 관계</translation>
    </message>
    <message>
        <source>能力全满</source>
        <translation>능력 최대</translation>
    </message>
    <message>
        <source>战法全满</source>
        <translation>전법 모두 습득</translation>
    </message>
    <message>
        <source>所属设定...</source>
        <translation>소속 설정...</translation>
    </message>
    <message>
        <source>势力关系</source>
        <translation>세력 관계</translation>
    </message>
    <message>
        <source>增加势力</source>
        <translation>세력 추가</translation>
    </message>
    <message>
        <source>删除势力</source>
        <translation>세력 삭제</translation>
    </message>
    <message>
        <source>增加军团</source>
        <translation>군단 추가</translation>
    </message>
    <message>
        <source>删除军团</source>
        <translation>군단 삭제</translation>
    </message>
    <message>
        <source>增加建筑</source>
        <translation>건물 추가</translation>
    </message>
    <message>
        <source>删除建筑</source>
        <translation>건물 삭제</translation>
    </message>
    <message>
        <source>撤销(&amp;U)	Ctrl+Z</source>
        <translation>실행 취소(&amp;U)	Ctrl+Z</translation>
    </message>
    <message>
        <source>重做(&amp;Y)	Ctrl+Y</source>
        <translation>다시 실행(&amp;Y)	Ctrl+Y</translation>
    </message>
    <message>
        <source>编辑历史(&amp;H)</source>
        <translation>편집 기록(&amp;H)</translation>
    </message>
    <message>
        <source>只看改动过的记录</source>
        <translation>변경된 레코드만 보기</translation>
    </message>
    <message>
        <source>查找下一个(&amp;N)	F3</source>
        <translation>다음 찾기(&amp;N)	F3</translation>
    </message>
    <message>
        <source>查找上一个(&amp;P)	Shift+F3</source>
        <translation>이전 찾기(&amp;P)	Shift+F3</translation>
    </message>
    <message>
        <source>筛选列表(&amp;L)	Ctrl+L</source>
        <translation>목록 필터(&amp;L)	Ctrl+L</translation>
    </message>
    <message>
        <source>地图(&amp;M)</source>
        <translation>지도(&amp;M)</translation>
    </message>
    <message>
        <source>比较...</source>
        <translation>비교...</translation>
    </message>
    <message>
        <source>应用补丁...</source>
        <translation>패치 적용...</translation>
    </message>
    <message>
        <source>未保存的修改另存为补丁...</source>
        <translation>저장하지 않은 변경을 패치로 저장...</translation>
    </message>
    <message>
        <source>导出当前页...</source>
        <translation>현재 페이지 내보내기...</translation>
    </message>
    <message>
        <source>导入表格...</source>
        <translation>표 가져오기...</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>数据已经改动,是否要先保存?</source>
        <translation>데이터가 변경되었습니다. 먼저 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>请使用文件菜单下的保存命令
选择保存到内存或文件</source>
        <translation>파일 메뉴의 저장 명령으로
메모리 또는 파일에 저장하십시오</translation>
    </message>
    <message>
        <source>目前尚不支持存档的读取</source>
        <translation>세이브 파일 읽기는 아직 지원하지 않습니다</translation>
    </message>
    <message>
        <source>数据已经在编辑器外被改动!
为防止错误，保存功能将被禁用</source>
        <translation>데이터가 편집기 밖에서 변경되었습니다!
오류를 막기 위해 저장 기능이 비활성화됩니다</translation>
    </message>
    <message>
        <source>保存失败，请确认文件是否正被其它程序使用</source>
        <translation>저장하지 못했습니다. 다른 프로그램이 파일을 사용 중이지 않은지 확인하십시오</translation>
    </message>
    <message>
        <source>你已经退出游戏</source>
        <translation>게임이 이미 종료되었습니다</translation>
    </message>
    <message>
        <source>已经Attach到游戏</source>
        <translation>이미 게임에 연결되어 있습니다</translation>
    </message>
    <message>
        <source>找不到游戏主程序，请确认它是否正在运行</source>
        <translation>게임 프로그램을 찾을 수 없습니다. 실행 중인지 확인하십시오</translation>
    </message>
    <message>
        <source>未知的游戏版本</source>
        <translation>알 수 없는 게임 버전입니다</translation>
    </message>
    <message>
        <source>Dettach失败</source>
        <translation>연결을 해제하지 못했습니다</translation>
    </message>
    <message>
        <source>尚未Attach到游戏，无需Dettach</source>
        <translation>게임에 연결되어 있지 않으므로 해제할 필요가 없습니다</translation>
    </message>
    <message>
        <source>未找到搜索项</source>
        <translation>검색 항목을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>导入剧本数据失败</source>
        <translation>시나리오 데이터를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>剧本数据已导入，共 %1 项文字。
%2 个字符无法转换为当前数据的语言，已改为“?”。</source>
        <translation>시나리오 데이터를 가져왔습니다(텍스트 %1개).
%2개의 문자는 현재 데이터의 언어로 변환할 수 없어 &quot;?&quot;로 바꾸었습니다.</translation>
    </message>
    <message>
        <source>新增军团失败</source>
        <translation>군단을 추가하지 못했습니다</translation>
    </message>
    <message>
        <source>新增建筑失败</source>
        <translation>건물을 추가하지 못했습니다</translation>
    </message>
    <message>
        <source>游戏以其它用户的身份运行。请以该用户或 root 的身份运行编辑器。</source>
        <translation>게임이 다른 사용자로 실행 중입니다. 해당 사용자 또는 root로 편집기를 실행하십시오.</translation>
    </message>
    <message>
        <source>内核的 ptrace 限制 (kernel.yama.ptrace_scope = 1) 只允许读取子进程的内存。可用 sudo sysctl kernel.yama.ptrace_scope=0 放宽限制（重新启动后恢复），或用 sudo setcap cap_sys_ptrace=ep tavrin-editor 给编辑器 CAP_SYS_PTRACE 权限。</source>
        <translation>커널의 ptrace 제한 (kernel.yama.ptrace_scope = 1) 때문에 자식 프로세스의 메모리만 읽을 수 있습니다. sudo sysctl kernel.yama.ptrace_scope=0 으로 제한을 완화하거나(재부팅하면 원래대로 돌아갑니다) sudo setcap cap_sys_ptrace=ep tavrin-editor 로 편집기에 CAP_SYS_PTRACE 권한을 주십시오.</translation>
    </message>
    <message>
        <source>内核的 ptrace 限制 (kernel.yama.ptrace_scope = 2) 只允许具有 CAP_SYS_PTRACE 权限的程序读取游戏。可用 sudo setcap cap_sys_ptrace=ep tavrin-editor 给编辑器该权限，或以 root 的身份运行编辑器。</source>
        <translation>커널의 ptrace 제한 (kernel.yama.ptrace_scope = 2) 때문에 CAP_SYS_PTRACE 권한이 있는 프로그램만 게임을 읽을 수 있습니다. sudo setcap cap_sys_ptrace=ep tavrin-editor 로 편집기에 그 권한을 주거나 root로 편집기를 실행하십시오.</translation>
    </message>
    <message>
        <source>内核的 ptrace 限制 (kernel.yama.ptrace_scope = 3) 禁止读取其它进程的内存，重新启动系统之前无法解除。</source>
        <translation>커널의 ptrace 제한 (kernel.yama.ptrace_scope = 3) 때문에 다른 프로세스의 메모리를 읽을 수 없습니다. 시스템을 재부팅하기 전에는 해제할 수 없습니다.</translation>
    </message>
    <message>
        <source>游戏以更高的权限运行。请以管理员身份运行编辑器。</source>
        <translation>게임이 더 높은 권한으로 실행 중입니다. 관리자 권한으로 편집기를 실행하십시오.</translation>
    </message>
    <message>
        <source>找到了游戏进程，但编辑器没有读写它的内存的权限。</source>
        <translation>게임 프로세스를 찾았지만 편집기에 그 메모리를 읽고 쓸 권한이 없습니다.</translation>
    </message>
    <message>
        <source>请选择势力、军团长和主城。</source>
        <translation>세력, 군단장, 주성을 선택하십시오.</translation>
    </message>
    <message>
        <source>请选择建筑类型，并输入范围内的X坐标和Y坐标。</source>
        <translation>건축물 종류를 선택하고 범위 안의 X좌표와 Y좌표를 입력하십시오.</translation>
    </message>
    <message>
        <source>选定的势力不存在。</source>
        <translation>선택한 세력이 존재하지 않습니다.</translation>
    </message>
    <message>
        <source>选定的武将不存在。</source>
        <translation>선택한 무장이 존재하지 않습니다.</translation>
    </message>
    <message>
        <source>选定的主城不存在。</source>
        <translation>선택한 주성이 존재하지 않습니다.</translation>
    </message>
    <message>
        <source>军团0-79都已被使用，没有空闲的军团。</source>
        <translation>군단 0-79가 모두 사용 중이어서 빈 군단이 없습니다.</translation>
    </message>
    <message>
        <source>该势力的军团数已达上限（9个）。</source>
        <translation>이 세력의 군단 수가 상한(9개)에 도달했습니다.</translation>
    </message>
    <message>
        <source>选定的武将已是其它军团的军团长。</source>
        <translation>선택한 무장은 이미 다른 군단의 군단장입니다.</translation>
    </message>
    <message>
        <source>选定的建筑类型不存在。</source>
        <translation>선택한 건축물 종류가 존재하지 않습니다.</translation>
    </message>
    <message>
        <source>坐标不在地图范围内。</source>
        <translation>좌표가 지도 범위를 벗어났습니다.</translation>
    </message>
    <message>
        <source>该建筑类型的规模不受支持（规模X与规模Y须相同，且为1至3）。</source>
        <translation>이 건축물 종류의 규모는 지원되지 않습니다(규모X와 규모Y가 같고 1에서 3 사이여야 합니다).</translation>
    </message>
    <message>
        <source>建筑的占地超出了地图的边缘。</source>
        <translation>건축물의 부지가 지도 가장자리를 벗어납니다.</translation>
    </message>
    <message>
        <source>该坐标的地块不属于任何郡。</source>
        <translation>이 좌표의 칸은 어느 군에도 속하지 않습니다.</translation>
    </message>
    <message>
        <source>建筑的占地中有地块属于其它郡。</source>
        <translation>건축물의 부지에 다른 군에 속한 칸이 있습니다.</translation>
    </message>
    <message>
        <source>建筑的占地中已有其它建筑。</source>
        <translation>건축물의 부지에 이미 다른 건축물이 있습니다.</translation>
    </message>
    <message>
        <source>建筑数已达上限，没有空闲的建筑记录。</source>
        <translation>건축물 수가 상한에 도달하여 빈 건축물 레코드가 없습니다.</translation>
    </message>
    <message>
        <source>无法打开剧本
请确认文件是否正确或正在被其它程序使用</source>
        <translation>시나리오를 열 수 없습니다
파일이 올바른지, 다른 프로그램이 사용 중이 아닌지 확인하십시오</translation>
    </message>
    <message>
        <source>数据已经改动，是否保存修改?</source>
        <translation>데이터가 변경되었습니다. 변경 내용을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>找不到帮助文件</source>
        <translation>도움말 파일을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>游戏退出或改动前有未保存的修改。
是否把这些修改重新应用到游戏数据?</source>
        <translation>게임이 종료되거나 변경되기 전에 저장하지 않은 변경이 있었습니다.
이 변경을 게임 데이터에 다시 적용하시겠습니까?</translation>
    </message>
    <message>
        <source>以下修改被拒绝，没有重新应用:</source>
        <translation>다음 변경은 거부되어 다시 적용되지 않았습니다:</translation>
    </message>
    <message>
        <source>没有找到差异</source>
        <translation>차이가 없습니다</translation>
    </message>
    <message>
        <source>以下修改无法应用。
是否应用其余的修改？选择“否”则什么都不修改。</source>
        <translation>다음 변경은 적용할 수 없습니다.
나머지 변경을 적용할까요? "아니요"를 고르면 아무것도 바꾸지 않습니다.</translation>
    </message>
    <message>
        <source>无法读取补丁文件，没有做任何修改</source>
        <translation>패치 파일을 읽을 수 없습니다. 아무것도 바꾸지 않았습니다</translation>
    </message>
    <message>
        <source>无法读取表格文件，没有做任何修改</source>
        <translation>표 파일을 읽을 수 없습니다. 아무것도 바꾸지 않았습니다</translation>
    </message>
    <message>
        <source>表格中有 %1 行的序号不是这个表的记录，已跳过。</source>
        <translation>표의 %1개 행은 번호가 이 표의 레코드가 아니어서 건너뛰었습니다.</translation>
    </message>
    <message>
        <source>无法写入文件</source>
        <translation>파일을 쓸 수 없습니다</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>共有%d项被选择</source>
        <translation>%d개 항목 선택됨</translation>
    </message>
    <message>
        <source>云岚剧本文件</source>
        <translation>Tavrin 시나리오 파일</translation>
    </message>
    <message>
        <source>云岚PK剧本文件</source>
        <translation>Tavrin PK 시나리오 파일</translation>
    </message>
</context>
<context>
    <name>Version</name>
    <message>
        <source>云岚日文试玩版</source>
        <translation>Tavrin 일본어 체험판</translation>
    </message>
    <message>
        <source>云岚日文1.0版</source>
        <translation>Tavrin 일본어판 1.0</translation>
    </message>
    <message>
        <source>云岚日文1.01版</source>
        <translation>Tavrin 일본어판 1.01</translation>
    </message>
    <message>
        <source>云岚日文1.02版</source>
        <translation>Tavrin 일본어판 1.02</translation>
    </message>
    <message>
        <source>云岚中文1.0版</source>
        <translation>Tavrin 중국어판 1.0</translation>
    </message>
    <message>
        <source>云岚日文PK1.0版</source>
        <translation>Tavrin 일본어 PK판 1.0</translation>
    </message>
    <message>
        <source>云岚日文PK1.02版</source>
        <translation>Tavrin 일본어 PK판 1.02</translation>
    </message>
    <message>
        <source>云岚日文PK1.12版</source>
        <translation>Tavrin 일본어 PK판 1.12</translation>
    </message>
    <message>
        <source>云岚中文PK1.0版</source>
        <translation>Tavrin 중국어 PK판 1.0</translation>
    </message>
    <message>
        <source>云岚中文PK1.01版</source>
        <translation>Tavrin 중국어 PK판 1.01</translation>
    </message>
</context>
<context>
    <name>tavrin::CAlignDlg</name>
    <message>
        <source>解除全部</source>
        <translation>모두 해제</translation>
    </message>
</context>
<context>
    <name>tavrin::CDataEditDlg</name>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>(只读)</source>
        <translation>(읽기 전용)</translation>
    </message>
    <message>
        <source>年</source>
        <translation>년</translation>
    </message>
    <message>
        <source>月</source>
        <translation>월</translation>
    </message>
    <message>
        <source>日</source>
        <translation>일</translation>
    </message>
    <message>
        <source>更多修改参见右键菜单</source>
        <translation>더 많은 수정은 오른쪽 클릭 메뉴를 참조하십시오</translation>
    </message>
    <message>
        <source>同盟期间:</source>
        <translation>동맹 기간:</translation>
    </message>
    <message>
        <source>停战期间:</source>
        <translation>정전 기간:</translation>
    </message>
    <message>
        <source>势力</source>
        <translation>세력</translation>
    </message>
    <message>
        <source>军团长</source>
        <translation>군단장</translation>
    </message>
    <message>
        <source>主城</source>
        <translation>주성</translation>
    </message>
    <message>
        <source>注：本功能假定你选定的武将身份不为君主或都督，主城无主</source>
        <translation>주의: 이 기능은 선택한 무장이 군주나 도독이 아니고 주성에 성주가 없다고 가정합니다</translation>
    </message>
    <message>
        <source>故不会变更选定武将原属势力或军团的首长（选定武将原为君主或都督时）</source>
        <translation>따라서 선택한 무장이 원래 속한 세력이나 군단의 수장은 변경되지 않으며(선택한 무장이 군주나 도독이었던 경우)</translation>
    </message>
    <message>
        <source>也不会更新主城原有武将的所属势力（主城有主时）</source>
        <translation>주성에 있던 무장의 소속 세력도 갱신되지 않습니다(주성에 성주가 있는 경우)</translation>
    </message>
    <message>
        <source>势力设定:</source>
        <translation>세력 설정:</translation>
    </message>
    <message>
        <source>城市设定:</source>
        <translation>도시 설정:</translation>
    </message>
    <message>
        <source>建筑类型</source>
        <translation>건축물 종류</translation>
    </message>
    <message>
        <source>X坐标</source>
        <translation>X좌표</translation>
    </message>
    <message>
        <source>Y坐标</source>
        <translation>Y좌표</translation>
    </message>
    <message>
        <source>作为以下城市的建物：</source>
        <translation>다음 도시의 건축물로:</translation>
    </message>
    <message>
        <source>导入剧本数据</source>
        <translation>시나리오 데이터 가져오기</translation>
    </message>
    <message>
        <source>新增军团</source>
        <translation>군단 추가</translation>
    </message>
    <message>
        <source>新增建筑</source>
        <translation>건축물 추가</translation>
    </message>
    <message>
        <source>多项修改</source>
        <translation>다중 수정</translation>
    </message>
    <message>
        <source>减少后会低于下限</source>
        <translation>감소하면 하한보다 작아집니다</translation>
    </message>
    <message>
        <source>增加后会超过上限</source>
        <translation>증가하면 상한을 넘습니다</translation>
    </message>
    <message>
        <source>现有的值不在范围内</source>
        <translation>현재 값이 범위를 벗어났습니다</translation>
    </message>
    <message>
        <source>该项目不接受新的值</source>
        <translation>이 항목은 새 값을 받지 않습니다</translation>
    </message>
    <message>
        <source>文本框编辑模式：增加指定值（每项记录现有的值加上输入的数值）</source>
        <translation>텍스트 상자 편집 모드: 지정 값만큼 증가(각 레코드의 현재 값에 입력한 수를 더합니다)</translation>
    </message>
    <message>
        <source>文本框编辑模式：减少指定值（每项记录现有的值减去输入的数值）</source>
        <translation>텍스트 상자 편집 모드: 지정 값만큼 감소(각 레코드의 현재 값에서 입력한 수를 뺍니다)</translation>
    </message>
    <message>
        <source>以下记录未被修改：</source>
        <translation>다음 레코드는 변경되지 않았습니다:</translation>
    </message>
    <message>
        <source>%1 %2：%3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>……另有%1项未被修改</source>
        <translation>……그 밖에 %1개 항목이 변경되지 않았습니다</translation>
    </message>
</context>
<context>
    <name>tavrin::CDataSearchDlg</name>
    <message>
        <source>查找</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>类别</source>
        <translation>항목</translation>
    </message>
    <message>
        <source>查找内容</source>
        <translation>찾을 내용</translation>
    </message>
    <message>
        <source>查找所有满足条件的项目</source>
        <translation>조건에 맞는 모든 항목 찾기</translation>
    </message>
    <message>
        <source>模糊查找</source>
        <translation>부분 일치</translation>
    </message>
    <message>
        <source>在选定项中查找</source>
        <translation>선택한 항목에서 찾기</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>tavrin::CGameEditComboBoxBase</name>
    <message>
        <source>无</source>
        <translation>없음</translation>
    </message>
</context>
<context>
    <name>tavrin::CGameEditListCtrlBase</name>
    <message>
        <source>全部选中</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>反向选择</source>
        <translation>선택 반전</translation>
    </message>
    <message>
        <source>取消选择</source>
        <translation>선택 취소</translation>
    </message>
</context>
<context>
    <name>tavrin::CGameEditStrBoxBase</name>
    <message>
        <source>最长字符数:%1个字节</source>
        <translation>최대 글자 수:%1바이트</translation>
    </message>
</context>
<context>
    <name>tavrin::CGameEditTextBoxBase</name>
    <message>
        <source>范围:%1-%2</source>
        <translation>범위:%1-%2</translation>
    </message>
</context>
<context>
    <name>tavrin::CHeaderOrderDlg</name>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>列表框显示项目设置</source>
        <translation>목록 표시 항목 설정</translation>
    </message>
</context>
<context>
    <name>tavrin::CParamEditDlg</name>
    <message>
        <source>修改</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>값</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>갱신</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>读取参数设定文件失败</source>
        <translation>파라미터 설정 파일을 읽지 못했습니다</translation>
    </message>
    <message>
        <source>整数</source>
        <translation>정수</translation>
    </message>
    <message>
        <source>参数不能为空</source>
        <translation>파라미터는 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>参数不能包含空白字符</source>
        <translation>파라미터에 공백 문자를 넣을 수 없습니다</translation>
    </message>
    <message>
        <source>保存参数设定文件失败</source>
        <translation>파라미터 설정 파일을 저장하지 못했습니다</translation>
    </message>
</context>
<context>
    <name>tavrin::ui::TableListModel</name>
    <message>
        <source>上次保存时: %1</source>
        <translation>마지막 저장 시: %1</translation>
    </message>
</context>
</TS>
