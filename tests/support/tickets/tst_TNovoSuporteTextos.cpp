// The coded ticket columns show their texts and store the code of a typed text, on any record
// set that has them.

#include "data/TDtSetTemp.h"
#include "support/tickets/TNovoSuporteTextos.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TCaso {
    const char *Coluna;
    Variant Valor;
    QString Texto;
};

class NovoSuporteTextos : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char *inteira : { "STATUS", "TIPO_SUPORTE", "GRAU", "CONTATADO_POR", "REPLICACAO_FRANQUIA",
                 "LKP_TIPO_ATENDIMENTO", "LKP_TIPO_SISTEMA", "TEMPO_TOTAL" })
            FDados.FieldDefs().Add(QString::fromLatin1(inteira), ftInteger);
        FDados.FieldDefs().Add(u"CHK_REPLICACAO"_s, ftString, 1);
        FDados.CreateDataSet();
        TNovoSuporteTextos::Ligar(FDados);
        FDados.Append();
    }

    TField &Campo(const char *pColuna) { return FDados.FieldByName(QString::fromLatin1(pColuna)); }

    TDtSetTemp FDados;
};

TEST_F(NovoSuporteTextos, EveryCodedColumnShowsItsTextAndStoresTheTypedOne)
{
    const TCaso casos[] = {
        { "STATUS", 2, u"Atendimento Pausado"_s },
        { "STATUS", 4, u"Sem Solução"_s },
        { "TIPO_SUPORTE", 4, u"Suporte Externo Manual"_s },
        { "GRAU", 0, u"Administrador"_s },
        { "GRAU", 6, u"Grau 6"_s },
        { "CONTATADO_POR", 1, u"WhatsApp"_s },
        { "CHK_REPLICACAO", u"N"_s, u"Não"_s },
        { "REPLICACAO_FRANQUIA", 2, u"Franqueado"_s },
        { "LKP_TIPO_ATENDIMENTO", 1, u"Preferencial"_s },
        { "LKP_TIPO_SISTEMA", 0, u"Genérico"_s },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Coluna);
        TField &campo = Campo(caso.Coluna);
        campo.SetAsVariant(caso.Valor);
        EXPECT_EQ(campo.DisplayText(), caso.Texto);
        campo.Clear();
        campo.SetText(caso.Texto);
        EXPECT_EQ(campo.AsVariant(), caso.Valor);
    }
}

TEST_F(NovoSuporteTextos, NullsAndUnknownCodesShowNothingAndAnUnknownTextStoresMinusOne)
{
    EXPECT_EQ(Campo("STATUS").DisplayText(), QString());
    Campo("STATUS").SetAsInteger(9);
    EXPECT_EQ(Campo("STATUS").DisplayText(), QString());
    Campo("STATUS").SetText(u"Encerrado"_s);
    EXPECT_EQ(Campo("STATUS").AsInteger(), -1);
    Campo("CHK_REPLICACAO").SetAsString(u"X"_s);
    EXPECT_EQ(Campo("CHK_REPLICACAO").DisplayText(), QString());
    Campo("CHK_REPLICACAO").SetText(u"Talvez"_s);
    EXPECT_EQ(Campo("CHK_REPLICACAO").AsString(), u"X"_s);
    Campo("TEMPO_TOTAL").SetAsInteger(60);
    EXPECT_EQ(Campo("TEMPO_TOTAL").DisplayText(), u"60"_s);
}

TEST_F(NovoSuporteTextos, AnEmptyTextClearsTheFieldAndTheChannelNotChosenShowsEmpty)
{
    Campo("CONTATADO_POR").SetAsInteger(int(TSuporteContatado::TSupCtt_Email));
    Campo("CONTATADO_POR").SetText(QString());
    EXPECT_TRUE(Campo("CONTATADO_POR").IsNull());
    Campo("CONTATADO_POR").SetAsInteger(int(TSuporteContatado::TSupCtt_Nenhum));
    EXPECT_EQ(Campo("CONTATADO_POR").DisplayText(), QString());
}

} // namespace
