#include "TelaTokenTeste.h"

#include "customers/tokens/TCad_TokenAcessoRemoto.h"
#include "customers/tokens/TfCns_TokenAcessoRemoto.h"

using TestToken::TBaseTela;
using namespace Qt::StringLiterals;

namespace {

class TelaConsultaToken : public TBaseTela<TfCns_TokenAcessoRemoto> {
protected:
    void SetUp() override
    {
        TBaseTela::SetUp();
        Abrir();
    }

    void Identificar(const QString &pCnpj, const QString &pNro, const QString &pCep)
    {
        DigitarESair("Ed_CNPJ", pCnpj);
        DigitarESair("Ed_Nro", pNro);
        DigitarESair("MkEd_CEP", pCep);
    }

    int Imagem(const char *pNome)
    {
        return TfCns_TokenAcessoRemoto::ImagemMostrada(*Controle<TPNImage>(pNome));
    }

    QList<int> Listados()
    {
        TDataSet *lista = FTela->Cns_Token()->DtSet();
        return lista && lista->Active() ? Ids(*lista) : QList<int>();
    }
};

TEST_F(TelaConsultaToken, ABareCnpjIsMaskedAndTheMatchingAddressListsTheTokens)
{
    EXPECT_EQ(FTela->windowTitle(), u"Acesso Remoto - Consulta de Código de Liberação"_s);
    EXPECT_TRUE(Controle<TPNEdit>("Ed_CNPJ")->hasFocus());
    for (const char *imagem : { "Img_CNPJ", "Img_Nro", "Img_CEP" })
        EXPECT_EQ(Imagem(imagem), -1) << imagem;
    DigitarESair("Ed_CNPJ", u"33000167000101"_s);
    EXPECT_EQ(Texto("Ed_CNPJ"), u"33.000.167/0001-01"_s);
    EXPECT_EQ(Imagem("Img_CNPJ"), TfCns_TokenAcessoRemoto::ImgValido);
    EXPECT_EQ(Texto("Lbl_Endereco"), u"AV PAULISTA"_s);
    EXPECT_EQ(Imagem("Img_Nro"), -1) << "nothing typed yet";
    EXPECT_TRUE(Listados().isEmpty());
    DigitarESair("Ed_Nro", u"1000"_s);
    EXPECT_EQ(Imagem("Img_Nro"), TfCns_TokenAcessoRemoto::ImgValido);
    EXPECT_TRUE(Listados().isEmpty());
    DigitarESair("MkEd_CEP", u"01310100"_s);
    EXPECT_EQ(Imagem("Img_CEP"), TfCns_TokenAcessoRemoto::ImgValido);
    EXPECT_EQ(Listados(), (QList<int> { 1 }));
    EXPECT_EQ(FTela->Cns_Token()->DtSet()->FieldByName(u"TOKEN"_s).AsString(), u"bc12d"_s);
}

TEST_F(TelaConsultaToken, AnyFactThatDoesNotMatchKeepsTheListEmpty)
{
    const struct {
        const char *Caso;
        const char *Cnpj;
        const char *Nro;
        const char *Cep;
        int Cnpj_Img;
        int Nro_Img;
        int Cep_Img;
    } casos[] = {
        { "wrong number", "33.000.167/0001-01", "100", "01310100", 1, 0, 1 },
        { "number of another address", "33.000.167/0001-01", "7", "01310100", 1, 0, 1 },
        { "wrong postal code", "33.000.167/0001-01", "1000", "01310101", 1, 1, 0 },
        { "postal code of another address", "33.000.167/0001-01", "1000", "01000000", 1, 1, 0 },
        { "unknown CNPJ", "99.999.999/0001-99", "1000", "01310100", 0, 0, 0 },
        { "no systems customer", "11222333000181", "10", "88000000", 0, 0, 0 },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Caso);
        Identificar(
            QString::fromLatin1(caso.Cnpj), QString::fromLatin1(caso.Nro), QString::fromLatin1(caso.Cep));
        EXPECT_EQ(Imagem("Img_CNPJ"), caso.Cnpj_Img);
        EXPECT_EQ(Imagem("Img_Nro"), caso.Nro_Img);
        EXPECT_EQ(Imagem("Img_CEP"), caso.Cep_Img);
        EXPECT_TRUE(Listados().isEmpty());
    }
    // Correcting the one wrong fact lists the tokens; spoiling one again empties the list.
    Identificar(u"33.000.167/0001-01"_s, u"1000"_s, u"01310100"_s);
    EXPECT_EQ(Listados(), (QList<int> { 1 }));
    DigitarESair("Ed_Nro", u"1001"_s);
    EXPECT_TRUE(Listados().isEmpty());
    DigitarESair("Ed_CNPJ", QString());
    EXPECT_EQ(Texto("Lbl_Endereco"), QString());
    EXPECT_EQ(FTela->ClienteID(), 0);
}

// Shown again, the screen starts clean.
TEST_F(TelaConsultaToken, ShowingTheScreenAgainStartsClean)
{
    Identificar(u"33.000.167/0001-01"_s, u"1000"_s, u"01310100"_s);
    ASSERT_EQ(Listados(), (QList<int> { 1 }));
    FTela->hide();
    FTela->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FTela.get()));
    for (const char *edit : { "Ed_CNPJ", "Ed_Nro" })
        EXPECT_EQ(Texto(edit), QString()) << edit;
    EXPECT_TRUE(Controle<TPNMaskEdit>("MkEd_CEP")->TextoMascarado().isEmpty());
    for (const char *imagem : { "Img_CNPJ", "Img_Nro", "Img_CEP" })
        EXPECT_EQ(Imagem(imagem), -1) << imagem;
    EXPECT_TRUE(Listados().isEmpty());
}

} // namespace
