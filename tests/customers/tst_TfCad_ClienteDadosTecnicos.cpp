// The technical-data review screen driven as a support technician drives it, on an embedded
// database: finding customers, reviewing and saving one, its settings and systems, the refusal of
// a new registration, the CNPJ / CPF edit and a second workstation on the same customer.
//
//   900 MERCADO CENTRAL   checked, not reviewed; an active service (covers system 1) and an inactive one
//   901 PADARIA NOVA      a new registration (TIPO_INFORMACAO 0)
//   902 LOJA REVISADA     reviewed, with a service
//   903 LOJA SEM SERVICO  reviewed, without services
//   904 LOJA INATIVA      not reviewed, inactive

#include "ClienteTeste.h"

#include "customers/TCad_ClienteDadosTecnicos.h"
#include "customers/TCad_ClienteSistema.h"
#include "customers/TCns_Cadastro.h"
#include "customers/TTarefaSuporteCliente.h"
#include "customers/TfCad_ClienteDadosTecnicos.h"
#include "data/TAbsDtSet.h"
#include "data/dataset/TDataSet.h"
#include "lookup/catalogue/TExecutorConsulta.h"
#include "ui_vcl/layout/TGroupBoxDinamico.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QImage>
#include <QTabBar>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kNovoCadastro
    = u"Novo Cadastro de Cliente!\rÉ necessário conferir o cadastro antes de revisar os Dados Técnicos."_s;
const QString kCancelar = u"Deseja cancelar a inclusão ou a edição do Registro?"_s;

class TelaDadosTecnicos : public TestCadastro::TBaseCliente {
protected:
    void SetUp() override
    {
        TBaseCliente::SetUp();
        const char *clientes[][6] = {
            { "900", "MERCADO CENTRAL", "11.222.333/0001-81", "1", "0", "1" },
            { "901", "PADARIA NOVA", "22.333.444/0001-09", "0", "0", "1" },
            { "902", "LOJA REVISADA", "33.444.555/0001-30", "1", "1", "1" },
            { "903", "LOJA SEM SERVICO", "44.555.666/0001-72", "1", "1", "1" },
            { "904", "LOJA INATIVA", "55.666.777/0001-05", "1", "0", "2" },
        };
        for (const auto &c : clientes)
            FObservador->Executar(
                u"insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CNPJ_CPF, CHK_CLIENTE, CHK_SISTEMAS, "
                u"STATUS, "
                "STATUS_SISTEMAS, CONTRIBUINTE_ICMS, REGIME_APURACAO_ICMS, TIPO_INFORMACAO, DADOS_TECNICOS, "
                "FISICA_JURIDICA, CHK_REPLICACAO, TIPO_SISTEMA) "
                "values (%1, '%2', '%2', '%3', 'S', 'S', 1, %6, 9, 0, %4, %5, 'J', 'S', 0)"_s.arg(
                    QString::fromLatin1(c[0]), QString::fromLatin1(c[1]), QString::fromLatin1(c[2]),
                    QString::fromLatin1(c[3]), QString::fromLatin1(c[4]), QString::fromLatin1(c[5])));
        Executar({
            "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, LOGRADOURO, CIDADE, UF, FONE) "
            "select 100 + ID, ID, 0, 'RUA ' || ID, 'LAGES', 'SC', '(49) 3222-1' || ID from CADASTRO "
            "where ID between 900 and 904",
            "set generator GEN_CADASTRO_ENDERECO to 2000",
            "insert into SISTEMA (ID, DESCRICAO) values (1, 'NORVIA ERP')",
            "insert into SISTEMA (ID, DESCRICAO) values (2, 'NORVIA PDV')",
            "insert into PRODUTO (ID, DESCRICAO) values (50, 'MENSALIDADE ERP')",
            "insert into PRODUTO (ID, DESCRICAO) values (51, 'MENSALIDADE ANTIGA')",
            "insert into PRODUTO_SERVICO_SISTEMA (ID, FK_SERVICO, FK_SISTEMA) values (1, 50, 1)",
            "insert into CADASTRO_MENSALIDADE (ID, FK_CADASTRO, FK_SERVICO, STATUS, TIPO, DATA_INICIO) "
            "values (1, 900, 50, 0, 0, '2025-01-10')",
            "insert into CADASTRO_MENSALIDADE (ID, FK_CADASTRO, FK_SERVICO, STATUS, TIPO, DATA_INICIO) "
            "values (2, 900, 51, 1, 0, '2020-03-01')",
            "insert into CADASTRO_MENSALIDADE (ID, FK_CADASTRO, FK_SERVICO, STATUS, TIPO, DATA_INICIO) "
            "values (3, 902, 50, 0, 0, '2025-01-10')",
            "set generator GEN_CADASTRO_MENSALIDADE to 100",
        });
        FTela = std::make_unique<TfCad_ClienteDadosTecnicos>();
        FTela->resize(1300, 850);
        FTela->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FTela.get()));
        FTela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(FTela.get()));
    }

    void TearDown() override
    {
        if (FTela && FTela->EmEdicao())
            FTela->Cadastro()->Cancelar();
        FTela.reset();
        TBaseCliente::TearDown();
    }

    template <class T> T *Controle(const char *pNome) const
    {
        T *controle = qobject_cast<T *>(FTela->FindComponent(QString::fromLatin1(pNome)));
        EXPECT_TRUE(controle) << pNome;
        return controle;
    }

    void Clicar(const char *pBotao)
    {
        auto *botao = Controle<QAbstractButton>(pBotao);
        ASSERT_TRUE(botao && botao->isEnabled() && botao->isVisible()) << pBotao;
        QTest::mouseClick(botao, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    void Digitar(const char *pEdit, const QString &pTexto)
    {
        auto *edit = Controle<QWidget>(pEdit);
        ASSERT_TRUE(edit && edit->isEnabled()) << pEdit;
        edit->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([edit] { return edit->hasFocus(); })) << pEdit;
        if (auto *linha = qobject_cast<QLineEdit *>(edit))
            linha->selectAll();
        QTest::keyClicks(edit, pTexto);
    }

    void Sair(const char *pEdit) { QTest::keyClick(Controle<QWidget>(pEdit), Qt::Key_Tab); }

    // Steps through the list with the arrow keys, as a person does, up to pTexto.
    void Escolher(const char *pCombo, const QString &pTexto)
    {
        auto *combo = Controle<QComboBox>(pCombo);
        ASSERT_TRUE(combo && combo->isEnabled()) << pCombo;
        ASSERT_GE(combo->findText(pTexto), 0) << pCombo;
        combo->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([combo] { return combo->hasFocus(); }));
        QTest::keyClick(combo, Qt::Key_Home);
        while (combo->currentText() != pTexto && combo->currentIndex() < combo->count() - 1)
            QTest::keyClick(combo, Qt::Key_Down);
        ASSERT_EQ(combo->currentText(), pTexto) << pCombo;
    }

    // The advanced search with every customer, reviewed or not.
    void PesquisarTodos()
    {
        AbrirPesquisaAvancada();
        Escolher("CmbBox_DadosTecnicos", u"Todos"_s);
        Escolher("CmbBox_Status", u"Todos"_s);
        Clicar("Btn_Pesquisar");
    }

    void AbrirPesquisaAvancada()
    {
        auto *caixa = Controle<TGroupBoxDinamico>("grpBox_Cadastros");
        if (!caixa->Aberto())
            QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(20, 5));
        ASSERT_TRUE(caixa->Aberto());
    }

    QList<int> Listados() const
    {
        QList<int> ids;
        TDataSet *lista = FTela->Consulta()->DtSet();
        if (!lista || !lista->Active())
            return ids;
        for (lista->First(); !lista->Eof(); lista->Next())
            ids << lista->FieldByName(u"ID"_s).AsInteger();
        return ids;
    }

    QTableView *Grade(const char *pNome = "Grd_Grade") const { return Controle<QTableView>(pNome); }

    QModelIndex Celula(int pLinha, const char *pGrade = "Grd_Grade") const
    {
        QTableView *grade = Grade(pGrade);
        return grade->model()->index(pLinha, grade->horizontalHeader()->logicalIndex(0));
    }

    void SelecionarCliente(int pID)
    {
        const int linha = int(Listados().indexOf(pID));
        ASSERT_GE(linha, 0) << pID;
        QTableView *grade = Grade();
        ASSERT_TRUE(QTest::qWaitFor([&] { return grade->visualRect(Celula(linha)).isValid(); }));
        grade->scrollTo(Celula(linha));
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->visualRect(Celula(linha)).center());
        ASSERT_EQ(FTela->Consulta()->DtSet()->FieldByName(u"ID"_s).AsInteger(), pID);
    }

    void Revisar(int pID)
    {
        SelecionarCliente(pID);
        Clicar("Btn_Revisar");
    }

    QString Aba() const
    {
        auto *paginas = Controle<TPNPageControl>("PgCtrl_Cadastro");
        return paginas->tabText(paginas->currentIndex());
    }

    QColor Fundo(const char *pGrade, int pLinha)
    {
        QTableView *grade = Grade(pGrade);
        grade->clearSelection();
        Controle<QWidget>("PgCtrl_Cadastro")->setFocus();
        EXPECT_TRUE(QTest::qWaitFor([&] { return grade->visualRect(Celula(pLinha, pGrade)).isValid(); }));
        const QImage imagem = grade->viewport()->grab().toImage();
        const QRect celula = grade->visualRect(Celula(pLinha, pGrade));
        return imagem.pixelColor(celula.right() - 2, celula.center().y());
    }

    QString Revisao(int pID)
    {
        return Valor(u"select DADOS_TECNICOS || '|' || coalesce(FK_USUARIO_DADOS_TECNICOS, '-') "
                     "from CADASTRO where ID = %1"_s.arg(pID))
            .AsString();
    }

    std::unique_ptr<TfCad_ClienteDadosTecnicos> FTela;
};

TEST_F(TelaDadosTecnicos, OpensBrowsingOnTheSearchWithItsDefaults)
{
    EXPECT_EQ(FTela->Caption(), u"Cadastro de Dados Técnicos do Cliente"_s);
    EXPECT_EQ(Aba(), u"Consulta"_s);
    EXPECT_TRUE(Controle<QWidget>("Btn_Revisar")->isEnabled());
    EXPECT_FALSE(Controle<QWidget>("Btn_Gravar")->isEnabled());
    EXPECT_FALSE(Controle<QWidget>("Btn_Cancelar")->isEnabled());
    const std::pair<const char *, const char *> padroes[] = {
        { "CmbBox_RazaoTipo", "Começando por:" },
        { "CmbBox_Status", "Ativos" },
        { "CmbBox_Ordem", "Razão Social" },
        { "CmbBox_DadosTecnicos", "Não Revisado" },
        { "CmbBox_TipoInformacao", "Todos" },
        { "CmbBox_TipoSistema", "Todos" },
        { "CmbBox_UF", "" },
        { "DBCmbBox_AtualizaFiscalAtivo", "Não" },
    };
    for (const auto &[combo, texto] : padroes)
        EXPECT_EQ(Controle<QComboBox>(combo)->currentText(), QString::fromUtf8(texto)) << combo;
    EXPECT_NE(Controle<TGroupBoxDinamico>("grpBox_Cadastros")->Aberto(),
        Controle<TGroupBoxDinamico>("GrpBoxDin_PesquisaSimples")->Aberto());
}

// Opening either box closes the other, in both directions.
TEST_F(TelaDadosTecnicos, ExactlyOneSearchBoxIsOpen)
{
    auto *avancada = Controle<TGroupBoxDinamico>("grpBox_Cadastros");
    auto *simples = Controle<TGroupBoxDinamico>("GrpBoxDin_PesquisaSimples");
    for (TGroupBoxDinamico *caixa : { simples, avancada, simples }) {
        if (!caixa->Aberto())
            QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(20, 5));
        ASSERT_TRUE(caixa->Aberto());
        EXPECT_NE(avancada->Aberto(), simples->Aberto());
    }
}

// The list holds the not reviewed active customers by default, new registrations first, each row
// painted by its kind.
TEST_F(TelaDadosTecnicos, TheListPaintsEachKindOfCustomer)
{
    AbrirPesquisaAvancada();
    Clicar("Btn_Pesquisar");
    EXPECT_EQ(Listados(), (QList<int> { 901, 900 }));
    PesquisarTodos();
    ASSERT_EQ(Listados(), (QList<int> { 901, 904, 902, 903, 900 }));
    const QColor esperadas[] = { QColor(255, 188, 128), QColor(166, 202, 240), QColor(192, 220, 192),
        QColor(Qt::white), QColor(166, 202, 240) };
    for (int linha = 0; linha < 5; ++linha)
        EXPECT_EQ(Fundo("Grd_Grade", linha), esperadas[linha]) << linha;
}

// Each case starts from every customer, reviewed or not, active or not.
TEST_F(TelaDadosTecnicos, TheSearchFiltersAsTyped)
{
    const struct {
        const char *Caso;
        std::function<void()> Preencher;
        QList<int> Esperados;
    } casos[] = {
        { "name starting with", [this] { Digitar("Ed_Razao", u"loja"_s); }, { 904, 902, 903 } },
        { "name containing",
            [this] {
                Escolher("CmbBox_RazaoTipo", u"Contendo:"_s);
                Digitar("Ed_Razao", u"SERVICO"_s);
            },
            { 903 } },
        { "code", [this] { Digitar("Ed_Codigo", u"9x02"_s); }, { 902 } },
        { "reviewed", [this] { Escolher("CmbBox_DadosTecnicos", u"Revisado"_s); }, { 902, 903 } },
        { "new registrations", [this] { Escolher("CmbBox_TipoInformacao", u"Novo Cadastro"_s); }, { 901 } },
        { "inactive", [this] { Escolher("CmbBox_Status", u"Inativos"_s); }, { 904 } },
        { "one period date filters nothing", [this] { Digitar("MkEd_DataRevisaoIni", u"01012020"_s); },
            { 901, 904, 902, 903, 900 } },
        { "phone digits", [this] { Digitar("ED_Telefone", u"4932221903"_s); }, { 903 } },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Caso);
        QTest::keyClick(FTela.get(), Qt::Key_F4);
        AbrirPesquisaAvancada();
        Escolher("CmbBox_DadosTecnicos", u"Todos"_s);
        Escolher("CmbBox_Status", u"Todos"_s);
        caso.Preencher();
        Clicar("Btn_Pesquisar");
        QList<int> listados = Listados();
        QList<int> esperados = caso.Esperados;
        std::sort(listados.begin(), listados.end());
        std::sort(esperados.begin(), esperados.end());
        EXPECT_EQ(listados, esperados);
    }
    EXPECT_TRUE(Perguntas.isEmpty()) << Perguntas.join(u'\n').toStdString();
}

// Three words by single blanks or single commas are three keywords, among active customers only.
TEST_F(TelaDadosTecnicos, TheSimplifiedSearchSplitsAtCommasAndBlanks)
{
    Executar({ "update CADASTRO set CHAVE_CONSULTA = '|' || replace(RAZAO_SOCIAL, ' ', '|') || '|'" });
    auto *simples = Controle<TGroupBoxDinamico>("GrpBoxDin_PesquisaSimples");
    if (!simples->Aberto())
        QTest::mouseClick(simples, Qt::LeftButton, {}, QPoint(20, 5));
    for (const QString &texto : { u"REVISADA INATIVA CENTRAL"_s, u"REVISADA,INATIVA,CENTRAL"_s }) {
        Digitar("ED_Consulta", texto);
        QTest::keyClick(Controle<QWidget>("ED_Consulta"), Qt::Key_Return);
        QList<int> listados = Listados();
        std::sort(listados.begin(), listados.end());
        EXPECT_EQ(listados, (QList<int> { 900, 902 })) << texto.toStdString();
    }
}

TEST_F(TelaDadosTecnicos, ClearingTheSearchPutsEveryFilterBackAndEmptiesTheView)
{
    PesquisarTodos();
    SelecionarCliente(900);
    Digitar("Ed_Razao", u"MERCADO"_s);
    Digitar("Ed_Cidade", u"LAGES"_s);
    Escolher("CmbBox_UF", u"SC"_s);
    Escolher("CmbBox_Ordem", u"Código"_s);
    Escolher("CmbBox_TipoSistema", u"Genéricos"_s);
    Digitar("MkEd_DataRevisaoIni", u"01012024"_s);
    QTest::keyClick(Controle<QWidget>("Ed_Razao"), Qt::Key_F4);
    for (const char *edit : { "Ed_Razao", "Ed_Cidade" })
        EXPECT_TRUE(Controle<QLineEdit>(edit)->text().isEmpty()) << edit;
    EXPECT_EQ(Controle<QComboBox>("CmbBox_UF")->currentIndex(), -1);
    EXPECT_EQ(Controle<QComboBox>("CmbBox_Ordem")->currentText(), u"Razão Social"_s);
    EXPECT_EQ(Controle<QComboBox>("CmbBox_TipoSistema")->currentText(), u"Todos"_s);
    EXPECT_EQ(Controle<QComboBox>("CmbBox_DadosTecnicos")->currentText(), u"Não Revisado"_s);
    EXPECT_EQ(Controle<QComboBox>("CmbBox_Status")->currentText(), u"Ativos"_s);
    EXPECT_FALSE(Controle<TPNMaskEdit>("MkEd_DataRevisaoIni")->TextoMascarado().contains(u'1'));
    EXPECT_FALSE(FTela->Consulta()->DtSet()->Active());
    EXPECT_TRUE(FTela->Cadastro()->DtSet()->IsEmpty());
}

// Typing keeps only the characters of a tax number; leaving punctuates 11 and 14 of them.
TEST_F(TelaDadosTecnicos, TheCnpjCpfEditIsFormattedOnLeaving)
{
    AbrirPesquisaAvancada();
    const struct {
        const char *Digitado;
        const char *Mostrado;
        const char *Saindo;
    } casos[] = {
        { "11222333000181", "11222333000181", "11.222.333/0001-81" },
        { "11144477735", "11144477735", "111.444.777-35" },
        { "11.222.333/0001-81", "11.222.333/0001-81", "11.222.333/0001-81" },
        { "12.ABC.345/0001-95", "12.ABC.345/0001-95", "12.ABC.345/0001-95" },
        { "12abc3450001x9", "12abc3450001x9", "12.abc.345/0001-x9" },
        { "112223330001", "112223330001", "112223330001" },
        { "11#222 333*", "11222333", "11222333" },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Digitado);
        Digitar("Ed_CnpjCpf", QString::fromLatin1(caso.Digitado));
        EXPECT_EQ(Controle<QLineEdit>("Ed_CnpjCpf")->text(), QString::fromLatin1(caso.Mostrado));
        Sair("Ed_CnpjCpf");
        EXPECT_EQ(Controle<QLineEdit>("Ed_CnpjCpf")->text(), QString::fromLatin1(caso.Saindo));
    }
    EXPECT_TRUE(Perguntas.isEmpty()) << Perguntas.join(u'\n').toStdString();

    Digitar("Ed_CnpjCpf", u"1114447773A"_s);
    Sair("Ed_CnpjCpf");
    EXPECT_EQ(Perguntas, (QStringList { u"CPF Invalido!"_s }));
}

// A new registration cannot be reviewed; once checked it can.
TEST_F(TelaDadosTecnicos, ANewRegistrationIsRefusedUntilItIsChecked)
{
    PesquisarTodos();
    Revisar(901);
    ASSERT_EQ(Perguntas.size(), 1);
    EXPECT_EQ(Perguntas[0].replace(u'\n', u'\r'), kNovoCadastro);
    EXPECT_FALSE(FTela->EmEdicao());
    EXPECT_EQ(Aba(), u"Consulta"_s);
    EXPECT_TRUE(Controle<QWidget>("Btn_Revisar")->isEnabled());

    Executar({ "update CADASTRO set TIPO_INFORMACAO = 1 where ID = 901" });
    Perguntas.clear();
    Clicar("Btn_Pesquisar");
    Revisar(901);
    EXPECT_TRUE(Perguntas.isEmpty()) << Perguntas.join(u'\n').toStdString();
    EXPECT_TRUE(FTela->EmEdicao());
    EXPECT_EQ(Aba(), u"Principal"_s);
}

// Saving stamps the review even with nothing changed; the list then shows that customer alone,
// painted as reviewed with services.
TEST_F(TelaDadosTecnicos, SavingAReviewStampsTheUserAndTimeAndListsTheCustomerAlone)
{
    PesquisarTodos();
    Revisar(900);
    ASSERT_TRUE(FTela->EmEdicao());
    EXPECT_EQ(Aba(), u"Principal"_s);
    EXPECT_FALSE(Controle<TPNPageControl>("PgCtrl_Cadastro")->isTabEnabled(0)) << "the search is locked";
    EXPECT_FALSE(Controle<QWidget>("Btn_Revisar")->isEnabled());
    EXPECT_EQ(Controle<QLineEdit>("DBEd_Razao")->text(), u"MERCADO CENTRAL"_s);
    EXPECT_FALSE(Controle<QWidget>("DBEd_Razao")->isEnabled()) << "the customer's data are read-only";
    EXPECT_FALSE(Controle<QWidget>("DBChk_Cliente")->isEnabled());
    EXPECT_FALSE(Controle<QWidget>("DBCmbBox_AtualizaFiscalAtivo")->isEnabled())
        << "no Multiloja replication";
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
    QTest::keyClick(FTela.get(), Qt::Key_F10);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Perguntas.isEmpty()) << Perguntas.join(u'\n').toStdString();
    EXPECT_FALSE(FTela->EmEdicao());
    EXPECT_EQ(Revisao(900), u"1|8"_s);
    const QDateTime quando
        = Valor(u"select DATA_HORA_DADOS_TECNICOS from CADASTRO where ID = 900"_s).ToQVariant().toDateTime();
    EXPECT_GE(quando, antes);
    EXPECT_LE(quando, QDateTime::currentDateTime().addSecs(1));
    EXPECT_EQ(Aba(), u"Consulta"_s);
    ASSERT_EQ(Listados(), (QList<int> { 900 }));
    EXPECT_EQ(Fundo("Grd_Grade", 0), QColor(192, 220, 192));
    EXPECT_EQ(Controle<QLabel>("DBLbl_UsuarioDadosTecnicos")->text(), u"ANA"_s);
}

// The settings typed and chosen reach the database as their codes; a check of the customer that
// fails keeps the review open; cancelling writes nothing.
TEST_F(TelaDadosTecnicos, TheSettingsAreSavedAndACancelledReviewWritesNothing)
{
    PesquisarTodos();
    Revisar(900);
    Escolher("DBCmbBox_Replicacao", u"Não"_s);
    Escolher("DBCmbBox_RepFranquia", u"Franqueado"_s);
    Escolher("DBCmbBox_TipoSistema", u"Específico"_s);
    Digitar("DBMemo_OutrasObservacoes", u"SERVIDOR NOVO"_s);
    Respostas << false;
    Clicar("Btn_Cancelar");
    EXPECT_EQ(Perguntas, (QStringList { kCancelar }));
    EXPECT_TRUE(FTela->EmEdicao()) << "answered no";
    Perguntas.clear();
    Clicar("Btn_Gravar");
    EXPECT_EQ(Perguntas,
        (QStringList {
            u"A Versão não pode ser cadastrada como especifica, se não houver sistemas especificos!"_s }));
    EXPECT_TRUE(FTela->EmEdicao());
    EXPECT_EQ(Aba(), u"Principal"_s);
    EXPECT_TRUE(Controle<QWidget>("Btn_Gravar")->isEnabled());
    Escolher("DBCmbBox_TipoSistema", u"Genérico"_s);
    Perguntas.clear();
    Clicar("Btn_Gravar");
    EXPECT_TRUE(Perguntas.isEmpty()) << Perguntas.join(u'\n').toStdString();
    EXPECT_EQ(
        Valor(u"select coalesce(CHK_REPLICACAO, '-') || '|' || coalesce(REPLICACAO_FRANQUIA, '-') || '|' || "
              "coalesce(TIPO_SISTEMA, '-') || '|' || coalesce(OUTRAS_OBSERVACOES, '-') "
              "from CADASTRO where ID = 900"_s)
            .AsString(),
        u"N|2|0|SERVIDOR NOVO"_s);

    PesquisarTodos();
    Revisar(903);
    Escolher("DBCmbBox_Replicacao", u"Não"_s);
    Perguntas.clear();
    Respostas << true;
    QTest::keyClick(FTela.get(), Qt::Key_F9);
    QCoreApplication::processEvents();
    EXPECT_EQ(Perguntas, (QStringList { kCancelar }));
    EXPECT_FALSE(FTela->EmEdicao());
    EXPECT_EQ(Aba(), u"Consulta"_s);
    EXPECT_EQ(Valor(u"select CHK_REPLICACAO from CADASTRO where ID = 903"_s).AsString(), u"S"_s);
}

TEST_F(TelaDadosTecnicos, MultilojaCustomersMayChangeTheFiscalUpdate)
{
    Executar({ "insert into CADASTRO_GRUPO (ID, DESCRICAO, STATUS) values (10, 'GRUPO', 1)",
        "update CADASTRO set FK_CADASTRO_GRUPO = 10 where ID in (900, 902)",
        "insert into REPLICADOR_CENTRAL (ID, DESCRICAO, FK_GRUPO) values (5, 'CENTRAL', 10)",
        "insert into REPLICADOR_SATELITE (ID, FK_CADASTRO, FK_REPLICADOR_CENTRAL) values (1, 900, 5)",
        "insert into REPLICADOR_SATELITE (ID, FK_CADASTRO, FK_REPLICADOR_CENTRAL) values (2, 902, 5)" });
    PesquisarTodos();
    Revisar(900);
    ASSERT_EQ(FTela->Cadastro()->Campo(u"REPL_TIPO"_s)->AsString(), u"Multiloja"_s);
    EXPECT_TRUE(Controle<QWidget>("DBCmbBox_AtualizaFiscalAtivo")->isEnabled());
}

// The customer's systems: added with the key typed, removed after the question, all written only
// with the customer.
TEST_F(TelaDadosTecnicos, SystemsAreAddedAndRemovedWithTheCustomersSave)
{
    PesquisarTodos();
    Revisar(900);
    EXPECT_FALSE(Controle<QWidget>("DBBtnEd_Sistema")->isEnabled());
    Clicar("Btn_NovoItem");
    EXPECT_FALSE(Controle<QWidget>("Btn_NovoItem")->isEnabled());
    ASSERT_TRUE(Controle<QWidget>("DBBtnEd_Sistema")->hasFocus());
    QTest::keyClicks(Controle<QWidget>("DBBtnEd_Sistema"), u"1"_s);
    Sair("DBBtnEd_Sistema");
    EXPECT_EQ(Controle<QLabel>("DBLbl_Sistema")->text(), u"NORVIA ERP"_s);
    Clicar("Btn_GravarItem");
    EXPECT_TRUE(Perguntas.isEmpty()) << Perguntas.join(u'\n').toStdString();
    EXPECT_EQ(Grade("DBGrd_Sistema")->model()->rowCount(), 1);
    EXPECT_EQ(Valor(u"select count(*) from CADASTRO_SISTEMA"_s).AsInteger(), 0) << "not before the customer";
    Clicar("Btn_Gravar");
    EXPECT_EQ(
        Valor(u"select list(FK_SISTEMA || ':' || FK_USUARIO) from CADASTRO_SISTEMA where FK_CADASTRO = 900"_s)
            .AsString(),
        u"1:8"_s);

    PesquisarTodos();
    Revisar(900);
    Respostas << false << true;
    Clicar("Btn_ExcluirItem");
    EXPECT_EQ(Grade("DBGrd_Sistema")->model()->rowCount(), 1) << "answered no";
    Clicar("Btn_ExcluirItem");
    EXPECT_EQ(Perguntas, (QStringList(2, u"Deseja realmente excluir o Sistema?"_s)));
    EXPECT_EQ(Grade("DBGrd_Sistema")->model()->rowCount(), 0);
    Clicar("Btn_Gravar");
    EXPECT_EQ(Valor(u"select count(*) from CADASTRO_SISTEMA"_s).AsInteger(), 0);
}

// A system the customer's services do not cover is refused on the row's save, the row staying in
// edit; the lookup button writes the chosen key.
TEST_F(TelaDadosTecnicos, AnUncoveredSystemIsRefusedAndTheLookupWritesItsKey)
{
    PesquisarTodos();
    Revisar(900);
    Clicar("Btn_NovoItem");
    TExecutorConsulta::TSubstituto consulta(
        [](TConsultaGenerica &, TAbsTransaction *) { return Variant(2); });
    QTest::keyClick(Controle<QWidget>("DBBtnEd_Sistema"), Qt::Key_F5);
    EXPECT_EQ(FTela->Cad_ClienteSistema()->Campo(u"FK_SISTEMA"_s)->AsInteger(), 2);
    Clicar("Btn_GravarItem");
    ASSERT_EQ(Perguntas.size(), 1);
    EXPECT_TRUE(Perguntas[0].startsWith(u"Sistema não disponível para este cliente!"_s))
        << Perguntas[0].toStdString();
    EXPECT_TRUE(Controle<QWidget>("Btn_GravarItem")->isEnabled());
    Perguntas.clear();
    Respostas << true;
    Clicar("Btn_CancelarItem");
    EXPECT_EQ(Perguntas, (QStringList { u"Deseja cancelar a inclusão ou a edição o Sistema?"_s }));
    EXPECT_EQ(Grade("DBGrd_Sistema")->model()->rowCount(), 0);
    EXPECT_TRUE(Controle<QWidget>("Btn_NovoItem")->isEnabled());
}

TEST_F(TelaDadosTecnicos, TheServicesTabPaintsInactiveServices)
{
    PesquisarTodos();
    SelecionarCliente(900);
    QTest::mouseDClick(Grade()->viewport(), Qt::LeftButton, {},
        Grade()->visualRect(Celula(int(Listados().indexOf(900)))).center());
    ASSERT_EQ(Aba(), u"Principal"_s);
    EXPECT_EQ(Controle<QLineEdit>("DBEd_Razao")->text(), u"MERCADO CENTRAL"_s);
    auto *outros = Controle<TPNPageControl>("PgCtrl_Outros");
    EXPECT_EQ(outros->tabText(outros->currentIndex()), u"Sistema"_s);
    QTest::mouseClick(outros->tabBar(), Qt::LeftButton, {}, outros->tabBar()->tabRect(1).center());
    ASSERT_TRUE(QTest::qWaitFor([this] { return Grade("DBGrd_Servicos")->model()->rowCount() == 2; }));
    EXPECT_EQ(Fundo("DBGrd_Servicos", 0), QColor(Qt::white));
    EXPECT_EQ(Fundo("DBGrd_Servicos", 1), QColor(255, 128, 128));
}

// While the customer is in edit the screen does not close.
TEST_F(TelaDadosTecnicos, TheScreenStaysOpenWhileReviewing)
{
    PesquisarTodos();
    Revisar(900);
    EXPECT_FALSE(FTela->CloseQuery());
    Respostas << true;
    Clicar("Btn_Cancelar");
    EXPECT_TRUE(FTela->CloseQuery());
}

// Another workstation saved the customer meanwhile: this save is refused whole, the other's text
// stays, and the screen keeps reviewing.
TEST_F(TelaDadosTecnicos, TwoWorkstationsOnOneCustomerOverwriteNothing)
{
    PesquisarTodos();
    Revisar(900);
    Digitar("DBMemo_OutrasObservacoes", u"DESTA ESTACAO"_s);
    Executar({ "update CADASTRO set OUTRAS_OBSERVACOES = 'DA OUTRA ESTACAO' where ID = 900" });
    Clicar("Btn_Gravar");
    EXPECT_EQ(Perguntas, (QStringList { TAbsDtSet::MensagemRegistroAlterado() }));
    EXPECT_EQ(
        Valor(u"select OUTRAS_OBSERVACOES from CADASTRO where ID = 900"_s).AsString(), u"DA OUTRA ESTACAO"_s);
    EXPECT_EQ(Revisao(900), u"0|-"_s);
    EXPECT_EQ(Aba(), u"Principal"_s);
    EXPECT_TRUE(FTela->EmEdicao()) << "still reviewing, to be cancelled";
    EXPECT_TRUE(Controle<QWidget>("Btn_Cancelar")->isEnabled());
}

// A second review screen of this workstation cannot take the customer the first one holds.
TEST_F(TelaDadosTecnicos, ASecondScreenCannotReviewTheSameCustomer)
{
    PesquisarTodos();
    Revisar(900);
    auto primeira = std::move(FTela);
    FTela = std::make_unique<TfCad_ClienteDadosTecnicos>();
    FTela->resize(1300, 850);
    FTela->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FTela.get()));
    PesquisarTodos();
    Revisar(900);
    EXPECT_EQ(Perguntas, (QStringList { u"Registro em edição em outra tela"_s }));
    EXPECT_FALSE(FTela->EmEdicao());
    primeira->Cadastro()->Cancelar();
}

// "Tarefa" asks support for a task about the customer under review and its company group.
TEST_F(TelaDadosTecnicos, TheTaskButtonAsksForATaskAboutTheCustomer)
{
    Executar({ "insert into CADASTRO_GRUPO (ID, DESCRICAO, STATUS) values (10, 'GRUPO', 1)",
        "update CADASTRO set FK_CADASTRO_GRUPO = 10 where ID = 900" });
    QList<std::pair<int, int>> pedidos;
    TTarefaSuporteCliente::Instalar([&](int pEmpresa, int pGrupo) { pedidos.append({ pEmpresa, pGrupo }); });
    PesquisarTodos();
    SelecionarCliente(900);
    EXPECT_FALSE(Controle<QWidget>("Btn_Tarefa")->isEnabled()) << "only while reviewing";
    Revisar(900);
    Clicar("Btn_Tarefa");
    TTarefaSuporteCliente::Instalar({});
    EXPECT_EQ(pedidos, (QList<std::pair<int, int>> { { 900, 10 } }));
}

} // namespace
