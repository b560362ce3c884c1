#include "../../customers/ClienteTeste.h"
#include "../../support/TRespostasModais.h"

#include "billing/TCad_ClienteMensalidade.h"
#include "billing/fees/TfOtr_ConfirmaMensalidade.h"
#include "customers/TCad_Cliente.h"
#include "data/TAbsDtSet.h"
#include "ui_vcl/toolkit/TPNDataLink.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using TestCadastro::TBaseCliente;

namespace {

const QString kAviso
    = u"As seguintes parcelas de mensalidades que estavam canceladas foram ativas novamente: \r\n"_s;

// An inactive customer (40) with two open-ended inactive fees of two services sold by a
// representative, and the accounts 1 and 2; the recalculation procedure records each account it
// is run for, besides computing the totals.
class AtivaMensalidade : public TBaseCliente {
protected:
    void SetUp() override
    {
        TBaseCliente::SetUp();
        Executar({ "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CNPJ_CPF, CHK_CLIENTE, CHK_SISTEMAS, "
                   "STATUS, "
                   "STATUS_SISTEMAS, FISICA_JURIDICA, CONTRIBUINTE_ICMS, REGIME_APURACAO_ICMS) "
                   "values (40, 'CLIENTE INATIVO LTDA', 'INATIVO', '11.222.333/0001-81', 'S', 'S', 1, 2, "
                   "'J', 9, 0)",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, STATUS) values (50, 'REPRESENTANTE', "
            "'REPRES', 1)",
            "insert into TIPO_SERVICO (ID, DESCRICAO, TIPO_SERVICO) values (1, 'MENSAIS', 0)",
            "insert into PRODUTO (ID, DESCRICAO, TIPO_SERVICO, FK_TIPO_SERVICO) values (100, 'ERP', 0, 1)",
            "insert into PRODUTO (ID, DESCRICAO, TIPO_SERVICO, FK_TIPO_SERVICO) values (101, 'BACKUP', 0, 1)",
            "insert into CAD_CONTAS_ITEM (ID, NOME, STATUS) values (1, 'MENSALIDADES', 0)",
            "insert into CADASTRO_MENSALIDADE (ID, FK_CADASTRO, FK_SERVICO, FK_REPRESENTANTE, PERC_COMISSAO, "
            "STATUS, "
            "TIPO, TIPO_CLIENTE, VALOR, MENSALIDADE_DIA_VENCTO, FK_CAD_CONTAS_ITEM, DATA_INICIO, "
            "DATA_CONTRATO) "
            "values (1, 40, 100, 50, 10, 1, 0, 0, 100, 10, 1, '2022-01-01', '2022-01-01')",
            "insert into CADASTRO_MENSALIDADE (ID, FK_CADASTRO, FK_SERVICO, FK_REPRESENTANTE, PERC_COMISSAO, "
            "STATUS, "
            "TIPO, TIPO_CLIENTE, VALOR, MENSALIDADE_DIA_VENCTO, FK_CAD_CONTAS_ITEM, DATA_INICIO, "
            "DATA_CONTRATO) "
            "values (2, 40, 101, 50, 0, 1, 0, 0, 30, 20, 1, '2022-01-01', '2022-01-01')",
            "set generator GEN_CADASTRO_MENSALIDADE to 2",
            "insert into CONTA (ID, FK_CADASTRO, TOTAL_PAGO, SALDO) values (1, 40, 0, 0)",
            "insert into CONTA (ID, FK_CADASTRO, TOTAL_PAGO, SALDO) values (2, 40, 0, 0)",
            "create table RECALCULOS (CONTA integer)" });
        FObservador->Executar(u"create or alter procedure CONTA_RECALCULO_AUTO (CONTA integer) as begin "
                              "insert into RECALCULOS (CONTA) values (:CONTA); "
                              "update CONTA C set C.SALDO = (select coalesce(sum(P.VALOR_PARCELA), 0) "
                              "from CONTA_PARCELA P where P.FK_CONTA = C.ID and P.SITUACAO_PARCELA = 0) "
                              "where C.ID = :CONTA; end"_s);
        FCliente = Criar<TCad_Cliente>();
        FMensalidades = TBaseSistema::Create<TCad_ClienteMensalidadeIndeterminado>(FCliente.get());
    }

    // Instalment pID of pConta for fee pMensalidade, due pDias from today, pValor (the link
    // holding pLink), cancelled unless pSituacao says otherwise.
    void Parcela(int pID, int pConta, int pMensalidade, int pDias, double pValor = 100, double pLink = 100,
        int pSituacao = 1)
    {
        FObservador->Executar(u"insert into CONTA_PARCELA (ID, FK_CONTA, DATA_VENCIMENTO, VALOR_PARCELA, "
                              "SITUACAO_PARCELA) values (%1, %2, current_date + %3, %4, %5)"_s.arg(pID)
                                  .arg(pConta)
                                  .arg(pDias)
                                  .arg(pValor)
                                  .arg(pSituacao));
        FObservador->Executar(u"insert into CONTA_PARCELA_MENSALIDADE (ID, FK_CONTA_PARCELA, "
                              "FK_CADASTRO_MENSALIDADE, VALOR) values (%1, %1, %2, %3)"_s.arg(pID)
                                  .arg(pMensalidade)
                                  .arg(pLink));
    }

    int Situacao(int pParcela)
    {
        return Valor(u"select SITUACAO_PARCELA from CONTA_PARCELA where ID = %1"_s.arg(pParcela)).AsInteger();
    }
    int StatusGravado(int pMensalidade)
    {
        return Valor(u"select STATUS from CADASTRO_MENSALIDADE where ID = %1"_s.arg(pMensalidade))
            .AsInteger();
    }
    QString Recalculos()
    {
        return Valor(u"select coalesce(list(CONTA, ','), '') from (select CONTA from RECALCULOS)"_s)
            .AsString();
    }

    // The customer's systems switched on and the customer saved; the review dialog, when it
    // comes, is answered by pDialogo.
    void LigarSistemas(std::function<void(TfOtr_ConfirmaMensalidade &)> pDialogo = {})
    {
        FCliente->LoadFromDBChildrens({ Variant(40) });
        FCliente->Editar();
        FCliente->Campo(u"STATUS_SISTEMAS"_s)->SetAsInteger(1);
        Respostas << true; // saving an active customer without an active fee
        FCliente->Gravar();
        FModais.Adicionar([this, pDialogo](QWidget &pJanela) {
            auto *dialogo = qobject_cast<TfOtr_ConfirmaMensalidade *>(&pJanela);
            ASSERT_TRUE(dialogo) << pJanela.metaObject()->className();
            ++FDialogos;
            if (pDialogo)
                pDialogo(*dialogo);
            else
                QTest::mouseClick(dialogo->Btn_Cancelar, Qt::LeftButton);
        });
        FCliente->SendToDB();
    }

    QStringList Avisos() const { return Perguntas.filter(u"foram ativas novamente"_s); }

    std::unique_ptr<TCad_Cliente> FCliente;
    TBaseSistema *FMensalidades = nullptr;
    TestSupport::TRespostasModais FModais;
    int FDialogos = 0;
};

TEST_F(AtivaMensalidade, OnlyCancelledInstalmentsStillToFallDueWithTheFeesValueComeBack)
{
    Parcela(11, 1, 1, 0);
    Parcela(12, 1, 1, 1);
    Parcela(13, 1, 1, 2, 90, 100);
    Parcela(14, 1, 1, 3, 100, 100, 0);
    LigarSistemas();
    EXPECT_EQ(Situacao(11), 1) << "due today";
    EXPECT_EQ(Situacao(12), 0) << "due tomorrow";
    EXPECT_EQ(Situacao(13), 1) << "a value that differs from the fee link";
    EXPECT_EQ(StatusGravado(1), 0) << "the fee is written with the customer";
    EXPECT_EQ(StatusGravado(2), 1);
    EXPECT_EQ(Valor(u"select SALDO from CONTA where ID = 1"_s).AsFloat(), 200) << "instalments 12 and 14";
    ASSERT_EQ(Avisos().size(), 1);
    const QString vencimento = Rtl::FormatDateTime(
        u"dd/mm/yyyy"_s, Valor(u"select current_date + 1 from RDB$DATABASE"_s).AsDateTime());
    const QString esperado = kAviso + u"\r\nMensalidade: ERP\r\nID Parcela : 12\r\nData de Vencimento : "_s
        + vencimento + u"\r\nValor Mensalidade : "_s + Rtl::FormatFloat(u",0.00"_s, 100) + u"\r\n"_s
        + QString(70, u'-');
    // The notice shows the line breaks as the label keeps them.
    EXPECT_EQ(Avisos().first().toStdString(), QString(esperado).replace(u"\r\n"_s, u"\n"_s).toStdString());
    EXPECT_EQ(FDialogos, 1) << "the fee billed today is offered";
}

TEST_F(AtivaMensalidade, ARunOfOneFeeAndAccountChangesTheFeeAndRecalculatesOnce)
{
    const struct {
        const char *Caso;
        QList<std::array<int, 3>> Parcelas; // ID, account, fee
        int Mudancas;
        const char *Recalculos;
    } casos[] = {
        { "consecutive", { { 21, 1, 1 }, { 22, 1, 1 } }, 1, "1" },
        { "interleaved", { { 21, 1, 1 }, { 22, 2, 2 }, { 23, 1, 1 } }, 3, "1,2,1" },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Caso);
        FObservador->Executar(u"delete from CONTA_PARCELA_MENSALIDADE"_s);
        FObservador->Executar(u"delete from CONTA_PARCELA"_s);
        FObservador->Executar(u"delete from RECALCULOS"_s);
        FObservador->Executar(u"update CADASTRO set STATUS_SISTEMAS = 2 where ID = 40"_s);
        FObservador->Executar(u"update CADASTRO_MENSALIDADE set STATUS = 1"_s);
        for (const auto &[id, conta, mensalidade] : caso.Parcelas)
            Parcela(id, conta, mensalidade, 5);
        int mudancas = 0;
        // The posts a user's change makes, not the save's own.
        FMensalidades->DtSet()->AfterPost = [this, &mudancas](TDataSet *) {
            mudancas += FMensalidades->DtSet()->Status() == DtSetSt_Browsing;
        };
        LigarSistemas();
        FMensalidades->DtSet()->AfterPost = {};
        EXPECT_EQ(mudancas, caso.Mudancas);
        EXPECT_EQ(Recalculos(), QString::fromLatin1(caso.Recalculos));
        for (const auto &parcela : caso.Parcelas)
            EXPECT_EQ(Situacao(parcela[0]), 0);
        EXPECT_EQ(Valor(u"select SALDO from CONTA where ID = 1"_s).AsFloat(),
            100.0
                * std::count_if(caso.Parcelas.begin(), caso.Parcelas.end(), [](auto p) { return p[1] == 1; }))
            << "every instalment of the run is in the total";
    }
    EXPECT_EQ(FDialogos, 0) << "nothing fell due";
}

TEST_F(AtivaMensalidade, NothingCancelledNoNoticeAndOnlyFeesBilledUpToTodayAreOffered)
{
    Parcela(31, 1, 1, 0, 100, 100, 0);
    Parcela(32, 2, 2, 10, 30, 30, 0);
    QStringList servicos;
    LigarSistemas([&servicos](TfOtr_ConfirmaMensalidade &pDialogo) {
        const TPNGridDataLink *link = TPNGridDataLink::De(pDialogo.DBGrd_Mensalidades);
        TDataSet &linhas = *link->DataSource()->DataSet();
        for (linhas.First(); !linhas.Eof(); linhas.Next())
            servicos << linhas.FieldByName(u"DESCRICAO"_s).AsString();
        QTest::mouseClick(pDialogo.Btn_Cancelar, Qt::LeftButton);
    });
    EXPECT_TRUE(Avisos().isEmpty());
    EXPECT_EQ(servicos, QStringList { u"ERP"_s }) << "the backup fee has only a future instalment";
    EXPECT_EQ(Valor(u"select count(*) from CADASTRO_MENSALIDADE"_s).AsInteger(), 2) << "cancelled";
}

TEST_F(AtivaMensalidade, ConfirmedFeesAreRegisteredAnewFromTodayWithTheCustomer)
{
    Parcela(41, 1, 1, -3, 100, 100, 0);
    QStringList titulos;
    bool servicoFixo = false;
    LigarSistemas([&](TfOtr_ConfirmaMensalidade &pDialogo) {
        EXPECT_EQ(pDialogo.windowTitle(), u"Confirmação Cadastro de Mensalidade"_s);
        QAbstractItemModel *modelo = pDialogo.DBGrd_Mensalidades->model();
        const QHeaderView *cabecalho = pDialogo.DBGrd_Mensalidades->horizontalHeader();
        for (int posicao = 0; posicao < cabecalho->count(); ++posicao)
            if (const int coluna = cabecalho->logicalIndex(posicao); !cabecalho->isSectionHidden(coluna))
                titulos << modelo->headerData(coluna, Qt::Horizontal).toString();
        const TPNGridDataLink *link = TPNGridDataLink::De(pDialogo.DBGrd_Mensalidades);
        const auto editavel = [&](const QString &pCampo) {
            return bool(modelo->flags(modelo->index(0, link->ColunaDoCampo(pCampo))) & Qt::ItemIsEditable);
        };
        servicoFixo = !editavel(u"DESCRICAO"_s) && !editavel(u"REPRESENTANTE"_s) && editavel(u"VALOR"_s);
        EXPECT_FALSE(pDialogo.DBGrd_Mensalidades->horizontalHeader()->sectionsMovable());
        QTest::mouseClick(pDialogo.Btn_Confirmar, Qt::LeftButton);
    });
    EXPECT_EQ(titulos,
        (QStringList { u"Serviço"_s, u"Representante"_s, u"Perct Repasse"_s, u"Data Inicio"_s,
            u"Data Contrato Serviço"_s, u"Valor"_s, u"Valor Implantação"_s, u"Dia Vencto Mensalidade"_s,
            u"Próximo Reajuste"_s }));
    EXPECT_TRUE(servicoFixo);
    EXPECT_EQ(
        Valor(
            u"select count(*) from CADASTRO_MENSALIDADE where FK_CADASTRO = 40 and STATUS = 0 "
            "and DATA_INICIO = current_date and cast(DATA_CONTRATO as date) = current_date "
            "and FK_SERVICO = 100 and VALOR = 100 and FK_REPRESENTANTE = 50 and MENSALIDADE_DIA_VENCTO = 10"_s)
            .AsInteger(),
        1);
    EXPECT_EQ(Valor(u"select STATUS_SISTEMAS from CADASTRO where ID = 40"_s).AsInteger(), 1);
}

TEST_F(AtivaMensalidade, TheReviewTakesTypedChangesAndARefusedFeeTakesBackTheClick)
{
    Parcela(71, 1, 1, -3, 100, 100, 0);
    Parcela(72, 2, 2, -3, 30, 30, 0);
    QStringList recusas;
    LigarSistemas([&](TfOtr_ConfirmaMensalidade &pDialogo) {
        TPNGrid *grade = pDialogo.DBGrd_Mensalidades;
        const TPNGridDataLink *link = TPNGridDataLink::De(grade);
        const auto digitar = [&](int pLinha, const QString &pCampo, const QString &pTexto) {
            const QModelIndex celula = grade->model()->index(pLinha, link->ColunaDoCampo(pCampo));
            grade->scrollTo(celula);
            QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->visualRect(celula).center());
            QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, grade->visualRect(celula).center());
            // The cell's editor, on the grid's viewport.
            QWidget *editor = nullptr;
            for (auto *candidato : grade->viewport()->findChildren<QWidget *>())
                if (candidato->isVisible())
                    editor = candidato;
            ASSERT_TRUE(editor) << "an editor opens";
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(editor, pTexto);
            // Leaving the cell for the service's keeps what was typed.
            const QModelIndex servico = grade->model()->index(pLinha, link->ColunaDoCampo(u"DESCRICAO"_s));
            grade->scrollTo(servico);
            QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->visualRect(servico).center());
        };
        // The second fee with a due day its rules refuse.
        digitar(1, u"MENSALIDADE_DIA_VENCTO"_s, u"31"_s);
        const int detalhes = int(FCliente->children().size());
        QTest::keyClick(&pDialogo, Qt::Key_F10);
        recusas = Perguntas.filter(u"Dia de Vencimento"_s);
        EXPECT_TRUE(pDialogo.isVisible()) << "the dialog stays open";
        EXPECT_EQ(int(FCliente->children().size()), detalhes) << "the first fee of that click is taken back";
        digitar(1, u"MENSALIDADE_DIA_VENCTO"_s, u"25"_s);
        digitar(0, u"VALOR"_s, u"120"_s);
        QTest::keyClick(&pDialogo, Qt::Key_F10);
    });
    EXPECT_EQ(recusas, QStringList { u"Dia de Vencimento inválido!"_s });
    EXPECT_EQ(
        Valor(
            u"select list(FK_SERVICO || ':' || cast(VALOR as integer) || ':' || MENSALIDADE_DIA_VENCTO, ',') "
            "from (select * from CADASTRO_MENSALIDADE where ID > 2 order by FK_SERVICO)"_s)
            .AsString(),
        u"100:120:10,101:30:25"_s)
        << "each fee once, with what was typed";
}

TEST_F(AtivaMensalidade, CancellingTheReviewWithF9RegistersNothing)
{
    Parcela(81, 1, 1, -3, 100, 100, 0);
    LigarSistemas([](TfOtr_ConfirmaMensalidade &pDialogo) { QTest::keyClick(&pDialogo, Qt::Key_F9); });
    EXPECT_EQ(FDialogos, 1);
    EXPECT_EQ(Valor(u"select count(*) from CADASTRO_MENSALIDADE"_s).AsInteger(), 2);
    EXPECT_EQ(Valor(u"select STATUS_SISTEMAS from CADASTRO where ID = 40"_s).AsInteger(), 1)
        << "the customer is saved all the same";
}

TEST_F(AtivaMensalidade, ASaveThatFailsAfterwardsLeavesInstalmentsFeesAndDetailsAsTheyWere)
{
    Parcela(51, 1, 1, 4);
    Parcela(52, 1, 1, -1, 100, 100, 0);
    FObservador->Executar(u"create exception E_RECUSADO 'recusado'"_s);
    FObservador->Executar(u"create trigger TG_RECUSA for CADASTRO before update as begin "
                          "if (new.STATUS_SISTEMAS = 1) then exception E_RECUSADO; end"_s);
    const int detalhes = int(FCliente->children().size());
    EXPECT_ANY_THROW(LigarSistemas([](TfOtr_ConfirmaMensalidade &pDialogo) {
        QTest::mouseClick(pDialogo.Btn_Confirmar, Qt::LeftButton);
    }));
    EXPECT_EQ(Situacao(51), 1);
    EXPECT_EQ(StatusGravado(1), 1);
    EXPECT_EQ(Recalculos(), QString());
    EXPECT_EQ(Valor(u"select count(*) from CADASTRO_MENSALIDADE"_s).AsInteger(), 2);
    EXPECT_EQ(int(FCliente->children().size()), detalhes) << "the confirmed fees' detail is dropped";
    ASSERT_TRUE(FMensalidades->DtSet()->Locate(u"ID"_s, Variant(1)));
    EXPECT_EQ(FMensalidades->Campo(u"STATUS"_s)->AsInteger(), 1) << "the fee row is put back";
}

TEST_F(AtivaMensalidade, ACustomerWhoseSystemsWereAlreadyOnIsNotReactivated)
{
    FObservador->Executar(u"update CADASTRO set STATUS_SISTEMAS = 1 where ID = 40"_s);
    Parcela(61, 1, 1, 4);
    LigarSistemas();
    EXPECT_EQ(Situacao(61), 1);
    EXPECT_TRUE(Avisos().isEmpty());
}

} // namespace
