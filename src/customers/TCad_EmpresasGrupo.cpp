#include "customers/TCad_EmpresasGrupo.h"

#include "config/TCfg_ParametroCodigos.h"
#include "core/TExceptions.h"
#include "customers/TCad_ClienteSistema.h"
#include "customers/TLegendaCodigo.h"
#include "data/TAbsDtSet.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TDataSet.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kStatusAtivo = 1;

const TColunaCodificada &CodigoStatus()
{
    static const TColunaCodificada codigo { u"STATUS"_s, TColunaCodificada::ListaMantemInvalido,
        TCad_EmpresasGrupo::TextosStatus() };
    return codigo;
}

const TColunaCodificada &CodigoTipoAtendimento()
{
    static const TColunaCodificada codigo { u"TIPO_ATENDIMENTO"_s, TColunaCodificada::ListaMantemInvalido,
        TCad_EmpresasGrupo::TextosTipoAtendimento() };
    return codigo;
}

const TColunaCodificada &CodigoDe(const TField &pField)
{
    return pField.FieldName().compare(u"STATUS"_s, Qt::CaseInsensitive) == 0 ? CodigoStatus()
                                                                             : CodigoTipoAtendimento();
}

} // namespace

const QStringList &TCad_EmpresasGrupo::TextosStatus()
{
    static const QStringList textos { u"Indefinido"_s, u"Ativo"_s, u"Inativo"_s };
    return textos;
}

const QStringList &TCad_EmpresasGrupo::TextosTipoAtendimento()
{
    static const QStringList textos { u"Normal"_s, u"Preferencial"_s };
    return textos;
}

void TCad_EmpresasGrupo::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.TableName = u"CADASTRO_GRUPO"_s;
    FDefTabela.Generator = u"GEN_CADASTRO_GRUPO"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    // One linked user and one data centre are shown: the first of each by ID.
    FDefTabela.SQL_Select = uR"(select Grp.*,
  (select first 1 Usu.NOME from SYS_USUARIO Usu where Usu.FK_CADASTRO_GRUPO = Grp.ID order by Usu.ID) LKP_USUARIO,
  (select first 1 Usu.ID from SYS_USUARIO Usu where Usu.FK_CADASTRO_GRUPO = Grp.ID order by Usu.ID) LKP_USUARIO_ID,
  Cen.DESCRICAO LKP_DATACENTER_DESCRICAO, Cen.IP LKP_DATACENTER_IP, Cen.ALIAS LKP_DATACENTER_ALIAS
from CADASTRO_GRUPO Grp
left join REPLICADOR_CENTRAL Cen on Cen.ID = (select min(C.ID) from REPLICADOR_CENTRAL C where C.FK_GRUPO = Grp.ID)
where Grp.ID = :ID)"_s;
}

void TCad_EmpresasGrupo::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    FDtSet->FieldDefs().Add(u"LKP_USUARIO_ID"_s, ftInteger);
    for (const char *campo :
        { "LKP_USUARIO", "LKP_DATACENTER_DESCRICAO", "LKP_DATACENTER_IP", "LKP_DATACENTER_ALIAS" })
        FDtSet->FieldDefs().Add(QString::fromLatin1(campo), ftString, 200);
}

void TCad_EmpresasGrupo::CreateAfter()
{
    TBaseSistema::CreateAfter();
    for (const char *campo : { "STATUS", "TIPO_ATENDIMENTO" }) {
        TField &field = *Campo(QString::fromLatin1(campo));
        field.OnGetText = [this](TField *Sender, QString &pText, bool pDisplay) {
            CampoGetTexto(Sender, pText, pDisplay);
        };
        field.OnSetText = [this](TField *Sender, const QString &pText) { CampoSetTexto(Sender, pText); };
    }
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
}

void TCad_EmpresasGrupo::CampoGetTexto(TField *Sender, QString &pText, bool)
{
    pText = CodigoDe(*Sender).Texto(*Sender);
}

void TCad_EmpresasGrupo::CampoSetTexto(TField *Sender, const QString &pText)
{
    CodigoDe(*Sender).SetTexto(*Sender, pText);
}

void TCad_EmpresasGrupo::DataSetNewRecord(TDataSet *)
{
    Campo(u"STATUS"_s)->SetAsInteger(kStatusAtivo);
    Campo(u"TIPO_ATENDIMENTO"_s)->SetAsInteger(0);
}

void TCad_EmpresasGrupo::DataSetBeforePost(TDataSet *)
{
    if (FDtSet->Status() != DtSetSt_Browsing)
        return;
    TField &descricao = *Campo(u"DESCRICAO"_s);
    if (!descricao.IsNull() && !descricao.AsString().trimmed().isEmpty())
        return;
    TPN_DataBase::FocarCampo(descricao);
    throw TExceptionValidacao(u"Campo Descricao não pode estar vazio!"_s);
}

// ---- members and head office --------------------------------------------------------------------

void TCad_EmpresaGrupoItem::CreateBefore()
{
    TCad_Cliente::CreateBefore();
    FDefTabela.FieldKeyMaster = u"ID"_s;
    FDefTabela.FieldKeyDetail = u"FK_CADASTRO_GRUPO"_s;
    FDefTabela.SQL_Select += u" or (CAD.FK_CADASTRO_GRUPO = :FK_GRUPO_EMPRESA) AND (CAD.STATUS = "_s
        + QString::number(kStatusAtivo) + u") order by Cad.ID"_s;
}

void TCad_EmpresaGrupoMatriz::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.TableName = u"CADASTRO_GRUPO_MATRIZ"_s;
    FDefTabela.Generator = u"GEN_CADASTRO_GRUPO_MATRIZ"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SetPrimaryKeys({ u"FK_GRUPO"_s, u"ID"_s });
    FDefTabela.FieldKeyMaster = u"ID"_s;
    FDefTabela.FieldKeyDetail = u"FK_GRUPO"_s;
    FDefTabela.SQL_Select = u"select Mat.*, Cad.RAZAO_SOCIAL LKP_EMPRESA_MATRIZ\n"
                            "from CADASTRO_GRUPO_MATRIZ Mat\n"
                            "left join CADASTRO Cad on Cad.ID = Mat.FK_CADASTRO_MATRIZ\n"
                            "where Mat.FK_GRUPO = :FK_GRUPO"_s;
    FDefTabela.AddLookup(u"CADASTRO"_s, u"ID"_s, u"RAZAO_SOCIAL"_s, u"FK_CADASTRO_MATRIZ"_s,
        u"LKP_EMPRESA_MATRIZ"_s, ftString, 100, {}, false, TTipoLookup::TpLk_Cliente);
}

// ---- searches -----------------------------------------------------------------------------------

QString TCns_EmpresasGrupo::RetornaSQL()
{
    QString sql = u"select DISTINCT CDGRP.*, CAD.RAZAO_SOCIAL from CADASTRO_GRUPO CDGRP\n"
                  "left join CADASTRO_GRUPO_MATRIZ Mat on Mat.FK_GRUPO = CDGRP.ID\n"
                  "left join CADASTRO CAD on CAD.ID = Mat.FK_CADASTRO_MATRIZ"_s;
    const QString filtro = RetornaFiltro();
    if (!filtro.isEmpty())
        sql += u"\nwhere "_s + filtro;
    return sql + u"\norder by DESCRICAO"_s;
}

QString TCns_EmpresasGrupo::RetornaFiltro()
{
    QString filtro;
    if (FID != 0)
        TPN_DataBase::Filtro(filtro, u"CDGRP.ID = "_s + QString::number(FID), true);
    if (!FDescricao.isEmpty())
        TPN_DataBase::FiltraStr(filtro, u"CDGRP.DESCRICAO"_s, FDescricao, TStringFiltro::Contem, true);
    if (FValor_Limite_Credito != 0)
        TPN_DataBase::FiltraNro(
            filtro, u"CDGRP.VALOR_LMITE_CREDITO"_s, FValor_Limite_Credito, TNumericoFiltro::Igual, true);
    if (FStatus >= 0 && FStatus <= 2)
        TPN_DataBase::Filtro(filtro, u"CDGRP.STATUS = "_s + QString::number(FStatus), true);
    return filtro;
}

void TCns_EmpresasGrupo::LimpaFiltro()
{
    FID = 0;
    FDescricao.clear();
    FValor_Limite_Credito = 0;
    FStatus = 255;
}

QString TCns_EmpresaGrupoDataCenter::RetornaSQL()
{
    return u"select distinct Cen.ID, Cen.DESCRICAO LKP_REPLICADOR_CENTRAL, Cen.IP LKP_IP_CENTRAL,\n"
           "  Cen.ALIAS LKP_ALIAS_CENTRAL\n"
           "from CADASTRO Cad\n"
           "join REPLICADOR_SATELITE Sat on Sat.FK_CADASTRO = Cad.ID\n"
           "join REPLICADOR_CENTRAL Cen on Cen.ID = Sat.FK_REPLICADOR_CENTRAL\n"
           "where Cen.FK_GRUPO = "_s
        + QString::number(FID_GRUPO) + u"\norder by Cen.ID"_s;
}

QString TCns_EmpresaGrupoReplicacao::RetornaSQL()
{
    return u"select Cad.ID, Cad.RAZAO_SOCIAL, Cad.TIPO_SISTEMA, UsuOD.NOME LKP_USUARIO_OUTROS_DADOS,\n"
           "  Usu.NOME LKP_NOME_USUARIO, Sat.IP LKP_IP, Sat.ALIAS LKP_ALIAS\n"
           "from REPLICADOR_SATELITE Sat\n"
           "join REPLICADOR_CENTRAL Cen on Cen.ID = Sat.FK_REPLICADOR_CENTRAL\n"
           "join CADASTRO Cad on Cad.ID = Sat.FK_CADASTRO\n"
           "left join SYS_USUARIO UsuOD on UsuOD.ID = Cad.FK_USUARIO_OUTROS_DADOS\n"
           "left join SYS_USUARIO Usu on Usu.ID = Cad.FK_USUARIO\n"
           "where Cad.FK_CADASTRO_GRUPO = "_s
        + QString::number(FID_Grupo) + u" and Cad.STATUS = "_s + QString::number(kStatusAtivo)
        + u" and Sat.FK_REPLICADOR_CENTRAL = "_s + QString::number(FID_RepCentral) + u"\norder by Cad.ID"_s;
}

void TCns_EmpresaGrupoReplicacao::LimpaFiltro()
{
    FID_RepCentral = 0;
    FID_Grupo = 0;
}

void TCns_EmpresaGrupoReplicacao::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    DtSet()->FieldByName(u"TIPO_SISTEMA"_s).OnGetText = [](TField *Sender, QString &pText, bool) {
        pText = LegendaCodigo(TCad_ClienteSistema::TextosTipo(), *Sender);
    };
}
