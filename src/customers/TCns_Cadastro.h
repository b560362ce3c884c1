#pragma once
// The party search. Two ways: free text, where the words of ChaveConsulta are looked for in
// the search keys the database keeps for each party and for its billing address and the rows
// are ranked by a relevance score; or the classic filters (code, names, tax number, city,
// street, seller, state, review period, status, system type, invoice flag). A phone filter
// goes with either. Every text typed enters the statement as a bound parameter.
//
// Filters hold for one Abrir: each opening clears them (LimpaFiltro). Enumerated filters use
// 255 for "any".

#include "core/Rtl_DateTime.h"
#include "core/Rtl_Variant.h"
#include "core/TTipoComumEnums.h"
#include "data/TBasePesquisa.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TDataSet.h"

#include <QList>
#include <QPair>
#include <QStringList>

class TCns_Cadastro : public TBasePesquisa {
    Q_OBJECT

public:
    // Reads on demand: a search lists its best-scored rows while the rest are still unread.
    TCns_Cadastro(QObject *AOwner, TAbsDataBase *pBase = nullptr);

    static constexpr int Nenhum = 255;

    int ID = 0;
    QString CNPJ_CPF;
    QString Razao;
    TStringFiltro RazaoTipo = TStringFiltro::Contem;
    QString Fantasia;
    QString Cidade; // billing address
    QString Logradouro; // billing address
    TConsultaOrdem Ordem = TConsultaOrdem::CnsOrdem_Descricao;
    int OrdemCliente = 0; // 0 by name, 1 by id, 2 by company group; kept between searches
    int Status = Nenhum; // TCadastroStatus of STATUS_SISTEMAS
    int RepresentanteID = 0;
    int EmiteNota = Nenhum; // 0 'S', 1 'N'
    QString UF; // billing address
    int TipoSistema = Nenhum;
    TDate DataRevisaoIni = 0;
    TDate DataRevisaoFin = 0;
    // Words as the caller split them; "OU" and ";" only separate groups.
    QStringList ChaveConsulta;
    bool FiltraGrupoVenda = false;
    QString Telefone; // digits

    QString RetornaSQL() override;
    // In a free-text search the filter is tested on the party (Cad) and its billing address
    // (EndFat) alone, before the rows found are ranked.
    QString RetornaFiltro() override;
    void LimpaFiltro() override;

    // The words searched: trimmed, without empty ones and without the separators.
    QStringList Palavras() const;

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override;
    // A new parameter holding pValor; its place in the text.
    QString Parametro(const Variant &pValor);
    void LimparParametros() { FParametros.clear(); }
    // The parameters of the words, any of which found in the key.
    QString CondicaoPalavras(const QString &pChave, const QStringList &pPalavras) const;
    QList<QStringList> FormasDasPalavras();
    static QString SelectEnderecoFaturamento();
    // The customer's latest negativation operation (0 negativated), null without one.
    static QString OperacaoNegativacao();
    // What every party search returns after the score, and the joins those columns read.
    static QString ColunasDoCadastro();
    static QString JuncoesDoCadastro();

private:
    QString Pontuacao(const QList<QStringList> &pFormas) const;
    QString SqlLivre(const QList<QStringList> &pFormas, const QString &pOnde) const;
    void FiltroTelefone(QString &pFiltro);
    void FiltroClassico(QString &pFiltro);

    QList<QPair<QString, Variant>> FParametros;
};

// The house's customers: parties with a billing address that are customers or own companies
// of the house's systems (CHK_SISTEMAS 'S'), with their display address and blacklist state.
class TCns_Cliente : public TCns_Cadastro {
    Q_OBJECT

public:
    using TCns_Cadastro::TCns_Cadastro;

    TDateTime DataAgendaIni = 0;
    TDateTime DataAgendaFim = 0;
    int Empresa_Grupo = 0;
    int DadosTecnicos = -1;
    int TipoInformacao = -1;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;

    void FieldOnGetText(TField *Sender, QString &pText, bool pDisplayText);
};
