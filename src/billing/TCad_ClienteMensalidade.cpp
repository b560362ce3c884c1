#include "billing/TCad_ClienteMensalidade.h"

#include "customers/TMensalidadesCliente.h"
#include "data/TAbsDtSet.h"

using namespace Qt::StringLiterals;

void TCad_ClienteMensalidade::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.TableName = u"CADASTRO_MENSALIDADE"_s;
    FDefTabela.Generator = u"GEN_CADASTRO_MENSALIDADE"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.FieldKeyMaster = u"ID"_s;
    FDefTabela.FieldKeyDetail = u"FK_CADASTRO"_s;
    FDefTabela.SQL_Select = u"select Men.*, Pro.DESCRICAO LKP_SERVICO\n"
                            "from CADASTRO_MENSALIDADE Men\n"
                            "left join PRODUTO Pro on Pro.ID = Men.FK_SERVICO\n"
                            "where Men.FK_CADASTRO = :FK_CADASTRO"_s
        + CondicaoTipo() + u"\norder by Men.ID"_s;
    FDefTabela.AddLookup(u"PRODUTO"_s, u"ID"_s, u"DESCRICAO"_s, u"FK_SERVICO"_s, u"LKP_SERVICO"_s, ftString,
        150, {}, false, TTipoLookup::TpLk_Servico);
}

void TCad_ClienteMensalidade::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
}

void TCad_ClienteMensalidade::DataSetNewRecord(TDataSet *)
{
    if (FDtSet->Status() != DtSetSt_Browsing)
        return;
    Campo(u"STATUS"_s)->SetAsInteger(0);
}

void TCad_ClienteMensalidadeIndeterminado::DataSetNewRecord(TDataSet *pDataSet)
{
    TCad_ClienteMensalidade::DataSetNewRecord(pDataSet);
    if (FDtSet->Status() == DtSetSt_Browsing)
        Campo(u"TIPO"_s)->SetAsInteger(0);
}

QString TCad_ClienteMensalidadeIndeterminado::CondicaoTipo() const
{
    return u" and Men.TIPO = 0"_s;
}

void InstalarMensalidadesCliente()
{
    TMensalidadesClienteSink::Instalar(
        [](const QObject &pCliente) {
            TMensalidadesCliente mensalidades;
            for (QObject *filho : pCliente.children())
                if (auto *mensalidade = qobject_cast<TCad_ClienteMensalidade *>(filho)) {
                    mensalidades.Todas << mensalidade;
                    if (!mensalidades.Indeterminado
                        && qobject_cast<TCad_ClienteMensalidadeIndeterminado *>(filho))
                        mensalidades.Indeterminado = mensalidade;
                }
            return mensalidades;
        },
        [](TBaseSistema &pCliente) -> TBaseSistema * {
            return TBaseSistema::Create<TCad_ClienteMensalidadeIndeterminado>(&pCliente);
        });
}
