#include "tst_ConsultaHelpers.h"
#include "tst_ParametrosImpressoTeste.h"

#include "core/TExceptions.h"
#include "data/TAbsQuery.h"
#include "support/TRespostasModais.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Company 2 has a printing-parameter row without default term and payment type; its emission
// form is one the save checks refuse, so only a save with the checks off goes through.
class PrazoPadrao : public TParametrosImpressoTeste {
protected:
    void SetUp() override
    {
        TParametrosImpressoTeste::SetUp();
        Executar({
            u"update PARAMETROS_IMPRESSO set NFE_FORMA_EMISSAO = 2 where FK_EMPRESA = 2"_s,
            u"insert into FATURA_PRAZO (ID, DESCRICAO, STATUS, TIPO_CONTA) values (1, 'A VISTA', 0, 0)"_s,
            u"insert into FATURA_PRAZO (ID, DESCRICAO, STATUS, TIPO_CONTA) values (2, 'A PAGAR', 0, 1)"_s,
            u"insert into FATURA_PRAZO (ID, DESCRICAO, STATUS, TIPO_CONTA) values (3, '30 DIAS', 0, 0)"_s,
            u"insert into TIPO_PAGAMENTO (ID, DESCRICAO, TIPO, STATUS) values (1, 'DINHEIRO', 0, 0)"_s,
            u"insert into TIPO_PAGAMENTO (ID, DESCRICAO, TIPO, STATUS) values (2, 'CHEQUE', 1, 0)"_s,
            u"insert into TIPO_PAGAMENTO (ID, DESCRICAO, TIPO, STATUS) values (3, 'PIX', 11, 0)"_s,
            u"insert into TIPO_PAGAMENTO (ID, DESCRICAO, TIPO, STATUS) values (4, 'BOLETO', 13, 1)"_s,
        });
        CriarRegistro();
    }

    // Lists the rows and confirms the one whose first cell is pCodigo (0: leaves with Escape);
    // keeps the codes shown.
    void Escolher(const QString &pCodigo)
    {
        FRespostas.Adicionar([this, pCodigo](QWidget &pJanela) {
            auto &dialogo = dynamic_cast<TfCns_Generica &>(pJanela);
            TestConsulta::PesquisarTudo(dialogo);
            QStringList codigos;
            for (const QString &linha : TestConsulta::Linhas(dialogo))
                codigos << linha.section(u'|', 0, 0);
            Oferecidos << codigos.join(u',');
            TestConsulta::Confirmar(dialogo, TestConsulta::LinhaDoCodigo(dialogo, pCodigo));
        });
    }

    Variant NoBanco(const char *pColuna)
    {
        return FObservador->Valor(
            u"select %1 from PARAMETROS_IMPRESSO where FK_EMPRESA = 2"_s.arg(QLatin1String(pColuna)));
    }

    TestSupport::TRespostasModais FRespostas;
    TestToolkit::TDialogosGravados FAvisos;
    QStringList Oferecidos;
};

TEST_F(PrazoPadrao, MissingTermAndTypeAreAskedForAndSavedDespiteTheChecks)
{
    Escolher(u"3"_s);
    Escolher(u"3"_s);
    FRegistro->SetFaturaPrazoTipoPgtoDefault(2);
    EXPECT_EQ(NoBanco("FK_CLS_FATURA_PRAZO").AsInteger(), 3);
    EXPECT_EQ(NoBanco("FK_CLS_TIPO_PAGAMENTO").AsInteger(), 3);
    // Receivable active terms only; active types that the column keeps only.
    EXPECT_EQ(Oferecidos, (QStringList { u"1,3"_s, u"1,3"_s }));
    ASSERT_EQ(FAvisos.Dialogos.size(), 2);
    EXPECT_TRUE(FAvisos.Dialogos[0].contains(u"Prazo da Fatura padrão"_s))
        << FAvisos.Dialogos[0].toStdString();
    EXPECT_TRUE(FAvisos.Dialogos[1].contains(u"Tipo de Pagamento padrão"_s))
        << FAvisos.Dialogos[1].toStdString();
    EXPECT_TRUE(FRegistro->FValida);
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

TEST_F(PrazoPadrao, ALookupClosedWithoutChoiceSavesNothingAndTheNextIsStillAsked)
{
    Escolher(QString());
    Escolher(u"1"_s);
    FRegistro->SetFaturaPrazoTipoPgtoDefault(2);
    EXPECT_TRUE(NoBanco("FK_CLS_FATURA_PRAZO").IsNull());
    EXPECT_EQ(NoBanco("FK_CLS_TIPO_PAGAMENTO").AsInteger(), 1);
    EXPECT_EQ(Oferecidos.size(), 2);
}

TEST_F(PrazoPadrao, CompanyWithBothDefaultsIsNotAsked)
{
    FObservador->Executar(
        u"update PARAMETROS_IMPRESSO set FK_CLS_FATURA_PRAZO = 1, FK_CLS_TIPO_PAGAMENTO = 1 where FK_EMPRESA = 2"_s);
    FRegistro->SetFaturaPrazoTipoPgtoDefault(2);
    EXPECT_TRUE(FAvisos.Dialogos.isEmpty());
    EXPECT_TRUE(Oferecidos.isEmpty());
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

TEST_F(PrazoPadrao, CompanyWithoutParametersIsToldSoAndChecksComeBack)
{
    try {
        FRegistro->SetFaturaPrazoTipoPgtoDefault(9);
        ADD_FAILURE() << "no error";
    } catch (const TExceptionValidacao &E) {
        EXPECT_EQ(E.Message(), u"A empresa 9 não possui cadastro de parâmetros de impressos!"_s);
    }
    EXPECT_TRUE(FRegistro->FValida);
    EXPECT_TRUE(Oferecidos.isEmpty());
}

} // namespace
