#include "ClienteTeste.h"

#include "customers/TCad_Cliente.h"
#include "customers/TSel_GrupoVenda.h"
#include "customers/TfSel_GrupoVenda.h"
#include "data/TAbsDtSet.h"
#include "support/TRespostasModais.h"
#include "ui_vcl/toolkit/TPNDataLink.h"

#include <QHeaderView>
#include <QImage>
#include <QTest>
#include <QTimer>

using TestCadastro::TBaseCliente;

namespace {

const QString kNenhumGrupo
    = QStringLiteral("É necessário informar ao menos um grupo de venda para o cliente!");
const QString kEscapeNegado = QStringLiteral("É necessário inserir o grupo de venda do cliente!");

// Ana's employee (60) sells in CAPITAL (1) and LITORAL (2), not in OUTRO (3), where another
// seller (61) sells. Customer 70 is saved; 71 is already a customer of CAPITAL.
class GrupoVenda : public TBaseCliente {
protected:
    void SetUp() override
    {
        TBaseCliente::SetUp();
        Executar({ "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, STATUS) values (60, 'ANA "
                   "VENDAS', 'S', 1)",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, STATUS) values (61, 'BETO VENDAS', "
            "'S', 1)",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) values (70, 'MERCADO NOVO', 'S', "
            "1)",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) values (71, 'MERCADO ANTIGO', 'S', "
            "1)",
            "update SYS_USUARIO set FK_FUNCIONARIO = 60 where ID = 8",
            "insert into CADASTRO_GRUPO_VENDA (ID, DESCRICAO) values (1, 'CAPITAL')",
            "insert into CADASTRO_GRUPO_VENDA (ID, DESCRICAO) values (2, 'LITORAL')",
            "insert into CADASTRO_GRUPO_VENDA (ID, DESCRICAO) values (3, 'OUTRO')",
            "insert into CADASTRO_GRUPO_VENDA_ITEM (ID, FK_CADASTRO_GRUPO_VENDA, FK_CADASTRO, TIPO) values "
            "(1, 1, 60, 1)",
            "insert into CADASTRO_GRUPO_VENDA_ITEM (ID, FK_CADASTRO_GRUPO_VENDA, FK_CADASTRO, TIPO) values "
            "(2, 2, 60, 1)",
            "insert into CADASTRO_GRUPO_VENDA_ITEM (ID, FK_CADASTRO_GRUPO_VENDA, FK_CADASTRO, TIPO) values "
            "(3, 3, 61, 1)",
            "insert into CADASTRO_GRUPO_VENDA_ITEM (ID, FK_CADASTRO_GRUPO_VENDA, FK_CADASTRO, TIPO) values "
            "(4, 1, 71, 0)",
            "set generator GEN_CADASTRO_GRUPO_VENDA_ITEM to 10" });
        TDadosGerais::getInstance().UsuarioAtual().FuncionarioInt = 60;
    }

    void TearDown() override
    {
        TDadosGerais::getInstance().UsuarioAtual().FuncionarioInt = 0;
        TDadosGerais::getInstance().UsuarioAtual().Tipo = TUsuarioTipo::UsTp_Usuario;
        TBaseCliente::TearDown();
    }

    // The groups a customer is a customer of, by name.
    QString GruposDoCliente(int pCliente)
    {
        const Variant grupos = Valor(QStringLiteral(
            "select list(G.DESCRICAO, ',') from (select G.DESCRICAO from CADASTRO_GRUPO_VENDA_ITEM I "
            "join CADASTRO_GRUPO_VENDA G on G.ID = I.FK_CADASTRO_GRUPO_VENDA "
            "where I.TIPO = 0 and I.FK_CADASTRO = %1 order by G.ID) G")
                                         .arg(pCliente));
        return grupos.IsNull() ? QString() : grupos.AsString();
    }

    // The description cell of a row.
    static QRect Celula(TfSel_GrupoVenda &pDialogo, int pLinha)
    {
        TPNGrid *grade = pDialogo.DBGrd_Selecao;
        for (int coluna = 0; coluna < grade->model()->columnCount(); ++coluna)
            if (grade->model()->headerData(coluna, Qt::Horizontal).toString() == QStringLiteral("Descrição"))
                return grade->visualRect(grade->model()->index(pLinha, coluna));
        return {};
    }

    static void ClicarLinha(TfSel_GrupoVenda &pDialogo, int pLinha)
    {
        TPNGrid *grade = pDialogo.DBGrd_Selecao;
        const QRect celula = Celula(pDialogo, pLinha);
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, celula.center());
    }

    // The background of a row, away from its text.
    static QColor Fundo(TfSel_GrupoVenda &pDialogo, int pLinha)
    {
        TPNGrid *grade = pDialogo.DBGrd_Selecao;
        const QRect celula = Celula(pDialogo, pLinha);
        const QImage imagem = grade->viewport()->grab().toImage();
        return imagem.pixelColor(qMin(celula.right(), imagem.width() - 1) - 4, celula.center().y());
    }

    // Runs pAcao once the dialog is up; the dialog must have closed by then.
    static TModalResult Exibir(TfSel_GrupoVenda &pDialogo, std::function<void()> pAcao)
    {
        QTimer::singleShot(0, &pDialogo, [&pDialogo, pAcao] {
            pAcao();
            if (pDialogo.isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                pDialogo.SetModalResult(mrCancel);
            }
        });
        return pDialogo.ShowModal();
    }
};

TEST_F(GrupoVenda, TheDialogListsTheSellersGroupsAndFilesTheTickedOnes)
{
    TfSel_GrupoVenda dialogo;
    dialogo.FClienteID = 70;
    EXPECT_EQ(dialogo.Caption(), QStringLiteral("Selecionar Grupo de Venda -  [ESC] para sair"));
    EXPECT_EQ(dialogo.Lbl_Titulo->text(), QStringLiteral("Selecione os grupos de vendas do cliente"));
    EXPECT_EQ(dialogo.Btn_Importar->text(), QStringLiteral("Concluir"));
    const TModalResult resultado = Exibir(dialogo, [&] {
        TPNGrid *grade = dialogo.DBGrd_Selecao;
        // The grid shows the rows once the binding's batch ends.
        ASSERT_TRUE(QTest::qWaitFor([&] { return grade->model()->rowCount() == 2; }))
            << "CAPITAL and LITORAL, not OUTRO";
        QStringList colunas;
        const QHeaderView *cabecalho = grade->horizontalHeader();
        for (int visual = 0; visual < cabecalho->count(); ++visual)
            if (const int coluna = cabecalho->logicalIndex(visual); !cabecalho->isSectionHidden(coluna))
                colunas << grade->model()->headerData(coluna, Qt::Horizontal).toString() + QLatin1Char(':')
                        + QString::number(grade->columnWidth(coluna));
        EXPECT_EQ(colunas, QStringList({ u"Codigo:86"_qs, u"Descrição:497"_qs }));
        EXPECT_EQ(Fundo(dialogo, 0), QColor(Qt::white));

        QTest::mouseClick(dialogo.Btn_Importar, Qt::LeftButton);
        EXPECT_EQ(Perguntas, QStringList({ kNenhumGrupo }));
        EXPECT_TRUE(dialogo.isVisible()) << "nothing ticked: the dialog stays open";

        ClicarLinha(dialogo, 0);
        EXPECT_EQ(Fundo(dialogo, 0), QColor(0xC0, 0xDC, 0xC0)) << "a ticked row is light green";
        EXPECT_EQ(Fundo(dialogo, 1), QColor(Qt::white));
        ClicarLinha(dialogo, 0);
        EXPECT_EQ(Fundo(dialogo, 0), QColor(Qt::white)) << "a second click unticks it";
        ClicarLinha(dialogo, 0);
        ClicarLinha(dialogo, 1);
        QTest::mouseClick(dialogo.Btn_Importar, Qt::LeftButton);
    });
    EXPECT_EQ(resultado, mrOk);
    EXPECT_EQ(GruposDoCliente(70), QStringLiteral("CAPITAL,LITORAL"));
    EXPECT_EQ(Valor(QStringLiteral(
                        "select count(*) from CADASTRO_GRUPO_VENDA_ITEM where FK_CADASTRO = 70 and TIPO = 0"))
                  .AsInteger(),
        2);
}

TEST_F(GrupoVenda, AGroupThatHoldsTheCustomerIsLeftAsItIs)
{
    auto selecao = std::unique_ptr<TSel_GrupoVenda>(TBaseSelecaoCursor::Create<TSel_GrupoVenda>(nullptr));
    selecao->Abrir();
    selecao->MarcaDesmarcaTodos(true);
    selecao->IncluirClienteGrupo(71);
    EXPECT_EQ(GruposDoCliente(71), QStringLiteral("CAPITAL,LITORAL"));
    EXPECT_EQ(selecao->DtSet()->RecordCount(), 2) << "the filter of the ticked rows is gone";
}

TEST_F(GrupoVenda, EscapeLeavesOnlyForAnAdministratorOrTheHolderOfThePermission)
{
    const struct {
        const char *Caso;
        bool Administrador, Permissao;
    } casos[] = {
        { "an ordinary seller", false, false },
        { "a holder of FuncVendedorPedido", false, true },
        { "an administrator", true, false },
    };
    for (const auto &caso : casos) {
        TDadosGerais::getInstance().UsuarioAtual().Tipo
            = caso.Administrador ? TUsuarioTipo::UsTp_Administrador : TUsuarioTipo::UsTp_Usuario;
        Permitir("FuncVendedorPedido", caso.Permissao);
        const bool sai = caso.Administrador || caso.Permissao;
        TfSel_GrupoVenda dialogo;
        dialogo.FClienteID = 70;
        Exibir(dialogo, [&] {
            ASSERT_TRUE(QTest::qWaitFor([&] { return dialogo.DBGrd_Selecao->model()->rowCount() == 2; }));
            ClicarLinha(dialogo, 0);
            if (sai)
                QTest::keyClick(dialogo.DBGrd_Selecao, Qt::Key_Escape);
            else {
                Perguntas.clear();
                QTest::keyClick(dialogo.DBGrd_Selecao, Qt::Key_Escape);
                EXPECT_EQ(Perguntas, QStringList({ kEscapeNegado }));
                EXPECT_TRUE(dialogo.isVisible()) << caso.Caso;
                QTest::mouseClick(dialogo.Btn_Importar, Qt::LeftButton);
            }
        });
        EXPECT_EQ(GruposDoCliente(70), sai ? QString() : QStringLiteral("CAPITAL")) << caso.Caso;
        Executar({ "delete from CADASTRO_GRUPO_VENDA_ITEM where FK_CADASTRO = 70" });
    }
}

// The customer record opens the dialog after saving a new customer, when customers are seen
// by sales group and the saving user sells in a group.
TEST_F(GrupoVenda, TheCustomerRecordOpensTheDialogOnlyForANewCustomerOfASeller)
{
    TestSupport::TRespostasModais respostas;
    const auto concluirNaPrimeira = [](QWidget &pJanela) {
        auto *dialogo = qobject_cast<TfSel_GrupoVenda *>(&pJanela);
        ASSERT_NE(dialogo, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialogo->DBGrd_Selecao->model()->rowCount() == 2; }));
        ClicarLinha(*dialogo, 0);
        QTest::mouseClick(dialogo->Btn_Importar, Qt::LeftButton);
    };
    const auto salvarNovo = [&](const QString &pNome) {
        auto cliente = Criar<TCad_Cliente>();
        cliente->Incluir();
        cliente->Campo(QStringLiteral("RAZAO_SOCIAL"))->SetAsString(pNome);
        cliente->Campo(QStringLiteral("CNPJ_CPF"))->SetAsString(QStringLiteral("11.222.333/0001-81"));
        cliente->Campo(QStringLiteral("STATUS"))->SetAsInteger(1);
        cliente->Campo(QStringLiteral("STATUS_SISTEMAS"))->SetAsInteger(2);
        cliente->Campo(QStringLiteral("CONTRIBUINTE_ICMS"))->SetAsInteger(9);
        cliente->Campo(QStringLiteral("REGIME_APURACAO_ICMS"))->SetAsInteger(0);
        cliente->Gravar();
        cliente->SendToDB();
        return cliente;
    };
    TVisualizacaoVendVenda &visualizacao = GSysCfg().Geral.Venda().VisualizacaoVendVenda;

    visualizacao = TVisualizacaoVendVenda::TVisuVen_ClientesVendedor;
    salvarNovo(QStringLiteral("SEM CONFIGURACAO"));
    EXPECT_EQ(respostas.Inesperados, 0) << "customers seen by seller: no dialog";

    visualizacao = TVisualizacaoVendVenda::TVisuVen_ClientesGrupoVenda;
    respostas.Adicionar(concluirNaPrimeira);
    auto cliente = salvarNovo(QStringLiteral("COM GRUPO"));
    EXPECT_TRUE(respostas.Esgotadas());
    const int id = cliente->Campo(QStringLiteral("ID"))->AsInteger();
    EXPECT_EQ(GruposDoCliente(id), QStringLiteral("CAPITAL"));

    cliente->Editar();
    cliente->Campo(QStringLiteral("FANTASIA"))->SetAsString(QStringLiteral("JA SALVO"));
    cliente->Gravar();
    cliente->SendToDB();
    EXPECT_EQ(respostas.Inesperados, 0) << "saving an existing customer";

    Executar({ "update SYS_USUARIO set FK_FUNCIONARIO = 61 where ID = 8",
        "delete from CADASTRO_GRUPO_VENDA_ITEM where FK_CADASTRO = 61" });
    salvarNovo(QStringLiteral("VENDEDOR SEM GRUPO"));
    EXPECT_EQ(respostas.Inesperados, 0) << "a seller in no group";
    visualizacao = TVisualizacaoVendVenda::TVisuVen_SemControle;
}

} // namespace
