// The ticket tags on an embedded database: the description a tag needs, its status texts and
// the query by code, part of the name and status.

#include "SuporteTeste.h"

#include "data/TAbsDtSet.h"
#include "data/dataset/TField.h"
#include "support/setup/TCad_SuporteTag.h"

using namespace Qt::StringLiterals;

namespace {

class RegistroTag : public TSuporteTeste {
protected:
    void SetUp() override
    {
        TSuporteTeste::SetUp();
        Executar(u"insert into SUPORTE_TAG (ID, DESCRICAO, STATUS) values (1, 'IMPRESSORA', 0)"_s);
        Executar(u"insert into SUPORTE_TAG (ID, DESCRICAO, STATUS) values (2, 'MODEM DISCADO', 1)"_s);
        Executar(u"insert into SUPORTE_TAG (ID, DESCRICAO, STATUS) values (3, 'NOTA FISCAL', 0)"_s);
        Executar(u"set generator GEN_SUPORTE_TAG to 10"_s);
    }
};

TEST_F(RegistroTag, ATagNeedsADescriptionAndStartsActive)
{
    auto tag = std::unique_ptr<TCad_SuporteTag>(TBaseSistema::Create<TCad_SuporteTag>(nullptr));
    tag->Incluir();
    EXPECT_EQ(tag->Campo(u"STATUS"_s)->Text(), u"Ativo"_s);
    EXPECT_EQ(Mensagem([&] { tag->Gravar(); }), u"Digite uma Descrição"_s);
    tag->Campo(u"DESCRICAO"_s)->SetAsString(u"BACKUP"_s);
    tag->Campo(u"STATUS"_s)->SetText(u"Inativo"_s);
    tag->Gravar();
    tag->SendToDB();
    EXPECT_EQ(Valor(u"select STATUS from SUPORTE_TAG where DESCRICAO = 'BACKUP'"_s).AsInteger(), 1);
}

TEST_F(RegistroTag, TheQueryFiltersByCodeDescriptionAndStatus)
{
    auto consulta = std::unique_ptr<TCns_SuporteTag>(TBasePesquisa::Create<TCns_SuporteTag>(nullptr));
    struct TCaso {
        int ID;
        const char *Descricao;
        int Status;
        QList<int> Esperados;
    };
    const TCaso casos[] = {
        { 0, "", TCns_SuporteTag::kSemStatus, { 1, 2, 3 } },
        { 0, "", 0, { 1, 3 } },
        { 0, "", 1, { 2 } },
        { 3, "", TCns_SuporteTag::kSemStatus, { 3 } },
        { 0, "SCAL", TCns_SuporteTag::kSemStatus, { 3 } },
        { 0, "' or 1=1 --", TCns_SuporteTag::kSemStatus, {} },
    };
    for (const TCaso &caso : casos) {
        consulta->ID = caso.ID;
        consulta->Descricao = QString::fromUtf8(caso.Descricao);
        consulta->Status = caso.Status;
        consulta->Abrir();
        QList<int> achados;
        TDataSet &linhas = *consulta->DtSet();
        for (linhas.First(); !linhas.Eof(); linhas.Next())
            achados << linhas.FieldByName(u"ID"_s).AsInteger();
        EXPECT_EQ(achados, caso.Esperados) << caso.Descricao;
        consulta->Fechar(true);
    }
    consulta->ID = 2;
    consulta->Abrir();
    EXPECT_EQ(consulta->DtSet()->FieldByName(u"STATUS"_s).Text(), u"Inativo"_s);
    EXPECT_EQ(consulta->ID, 0) << "the filters hold for one opening";
}

} // namespace
